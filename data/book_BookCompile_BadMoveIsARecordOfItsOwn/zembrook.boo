!a
e2e4 e7e5
!b
e2e4? d7d5
