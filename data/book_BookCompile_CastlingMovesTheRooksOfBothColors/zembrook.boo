!short
e2e4 e7e5 g1f3 g8f6 f1c4 f8c5 o-o o-o d2d3
!long
d2d4 d7d5 b1c3 b8c6 c1f4 c8f5 d1d2 d8d7 o-o-o o-o-o a2a3
