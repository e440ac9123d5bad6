!First line
e2e4 e7e5 g1f3
!Second line
e2e4 c7c5
