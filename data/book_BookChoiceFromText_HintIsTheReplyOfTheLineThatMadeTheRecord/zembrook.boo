!a
e2e4 c7c5 g1f3
!b
e2e4 e7e5 g1f3
!c
e2e4 e7e5 f1c4
;
