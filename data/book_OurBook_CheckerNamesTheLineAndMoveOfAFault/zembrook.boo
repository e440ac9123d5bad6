!castling through a piece
e2e4 e7e5 g1f3 b8c6 o-o
!blocked pawn
e2e4 e7e5 e4e5 d7d5
!king into check
e2e4 f7f5 d1h5 e8f7
!en passant
e2e4 a7a6 e4e5 d7d5 e5d6
;
