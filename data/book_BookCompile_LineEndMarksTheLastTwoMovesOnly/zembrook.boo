!one move
e2e4
!three moves
d2d4 d7d5 c2c4
; end
