!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
!same
e2e4 e7e5
