a2a3 a7a6 b2b3 b7b6
;
a2a3 a7a6 b2b3 c7c6
;
a2a3 a7a6 b2b3 d7d6
;
a2a3 a7a6 b2b3 e7e6
;
a2a3 a7a6 b2b3 f7f6
;
a2a3 a7a6 b2b3 g7g6
;
a2a3 a7a6 b2b3 h7h6
;
a2a3 a7a6 b2b3 b7b5
;
a2a3 a7a6 b2b3 c7c5
;
a2a3 a7a6 b2b3 d7d5
;
a2a3 a7a6 b2b3 e7e5
;
a2a3 a7a6 b2b3 f7f5
;
a2a3 a7a6 b2b3 g7g5
;
a2a3 a7a6 b2b3 h7h5
;
a2a3 a7a6 c2c3 b7b6
;
a2a3 a7a6 c2c3 c7c6
;
a2a3 a7a6 c2c3 d7d6
;
a2a3 a7a6 c2c3 e7e6
;
a2a3 a7a6 c2c3 f7f6
;
a2a3 a7a6 c2c3 g7g6
;
a2a3 a7a6 c2c3 h7h6
;
a2a3 a7a6 c2c3 b7b5
;
a2a3 a7a6 c2c3 c7c5
;
a2a3 a7a6 c2c3 d7d5
;
a2a3 a7a6 c2c3 e7e5
;
a2a3 a7a6 c2c3 f7f5
;
a2a3 a7a6 c2c3 g7g5
;
a2a3 a7a6 c2c3 h7h5
;
a2a3 a7a6 d2d3 b7b6
;
a2a3 a7a6 d2d3 c7c6
;
a2a3 a7a6 d2d3 d7d6
;
a2a3 a7a6 d2d3 e7e6
;
a2a3 a7a6 d2d3 f7f6
;
a2a3 a7a6 d2d3 g7g6
;
a2a3 a7a6 d2d3 h7h6
;
a2a3 a7a6 d2d3 b7b5
;
a2a3 a7a6 d2d3 c7c5
;
a2a3 a7a6 d2d3 d7d5
;
a2a3 a7a6 d2d3 e7e5
;
a2a3 a7a6 d2d3 f7f5
;
a2a3 a7a6 d2d3 g7g5
;
a2a3 a7a6 d2d3 h7h5
;
a2a3 a7a6 e2e3 b7b6
;
a2a3 a7a6 e2e3 c7c6
;
a2a3 a7a6 e2e3 d7d6
;
a2a3 a7a6 e2e3 e7e6
;
a2a3 a7a6 e2e3 f7f6
;
a2a3 a7a6 e2e3 g7g6
;
a2a3 a7a6 e2e3 h7h6
;
a2a3 a7a6 e2e3 b7b5
;
a2a3 a7a6 e2e3 c7c5
;
a2a3 a7a6 e2e3 d7d5
;
a2a3 a7a6 e2e3 e7e5
;
a2a3 a7a6 e2e3 f7f5
;
a2a3 a7a6 e2e3 g7g5
;
a2a3 a7a6 e2e3 h7h5
;
a2a3 a7a6 f2f3 b7b6
;
a2a3 a7a6 f2f3 c7c6
;
a2a3 a7a6 f2f3 d7d6
;
a2a3 a7a6 f2f3 e7e6
;
a2a3 a7a6 f2f3 f7f6
;
a2a3 a7a6 f2f3 g7g6
;
a2a3 a7a6 f2f3 h7h6
;
a2a3 a7a6 f2f3 b7b5
;
a2a3 a7a6 f2f3 c7c5
;
a2a3 a7a6 f2f3 d7d5
;
a2a3 a7a6 f2f3 e7e5
;
a2a3 a7a6 f2f3 f7f5
;
a2a3 a7a6 f2f3 g7g5
;
a2a3 a7a6 f2f3 h7h5
;
a2a3 a7a6 g2g3 b7b6
;
a2a3 a7a6 g2g3 c7c6
;
a2a3 a7a6 g2g3 d7d6
;
a2a3 a7a6 g2g3 e7e6
;
a2a3 a7a6 g2g3 f7f6
;
a2a3 a7a6 g2g3 g7g6
;
a2a3 a7a6 g2g3 h7h6
;
a2a3 a7a6 g2g3 b7b5
;
a2a3 a7a6 g2g3 c7c5
;
a2a3 a7a6 g2g3 d7d5
;
a2a3 a7a6 g2g3 e7e5
;
a2a3 a7a6 g2g3 f7f5
;
a2a3 a7a6 g2g3 g7g5
;
a2a3 a7a6 g2g3 h7h5
;
a2a3 a7a6 h2h3 b7b6
;
a2a3 a7a6 h2h3 c7c6
;
a2a3 a7a6 h2h3 d7d6
;
a2a3 a7a6 h2h3 e7e6
;
a2a3 a7a6 h2h3 f7f6
;
a2a3 a7a6 h2h3 g7g6
;
a2a3 a7a6 h2h3 h7h6
;
a2a3 a7a6 h2h3 b7b5
;
a2a3 a7a6 h2h3 c7c5
;
a2a3 a7a6 h2h3 d7d5
;
a2a3 a7a6 h2h3 e7e5
;
a2a3 a7a6 h2h3 f7f5
;
a2a3 a7a6 h2h3 g7g5
;
a2a3 a7a6 h2h3 h7h5
;
a2a3 a7a6 b2b4 b7b6
;
a2a3 a7a6 b2b4 c7c6
;
a2a3 a7a6 b2b4 d7d6
;
a2a3 a7a6 b2b4 e7e6
;
a2a3 a7a6 b2b4 f7f6
;
a2a3 a7a6 b2b4 g7g6
;
a2a3 a7a6 b2b4 h7h6
;
a2a3 a7a6 b2b4 b7b5
;
a2a3 a7a6 b2b4 c7c5
;
a2a3 a7a6 b2b4 d7d5
;
a2a3 a7a6 b2b4 e7e5
;
a2a3 a7a6 b2b4 f7f5
;
a2a3 a7a6 b2b4 g7g5
;
a2a3 a7a6 b2b4 h7h5
;
a2a3 a7a6 c2c4 b7b6
;
a2a3 a7a6 c2c4 c7c6
;
a2a3 a7a6 c2c4 d7d6
;
a2a3 a7a6 c2c4 e7e6
;
a2a3 a7a6 c2c4 f7f6
;
a2a3 a7a6 c2c4 g7g6
;
a2a3 a7a6 c2c4 h7h6
;
a2a3 a7a6 c2c4 b7b5
;
a2a3 a7a6 c2c4 c7c5
;
a2a3 a7a6 c2c4 d7d5
;
a2a3 a7a6 c2c4 e7e5
;
a2a3 a7a6 c2c4 f7f5
;
a2a3 a7a6 c2c4 g7g5
;
a2a3 a7a6 c2c4 h7h5
;
a2a3 a7a6 d2d4 b7b6
;
a2a3 a7a6 d2d4 c7c6
;
a2a3 a7a6 d2d4 d7d6
;
a2a3 a7a6 d2d4 e7e6
;
a2a3 a7a6 d2d4 f7f6
;
a2a3 a7a6 d2d4 g7g6
;
a2a3 a7a6 d2d4 h7h6
;
a2a3 a7a6 d2d4 b7b5
;
a2a3 a7a6 d2d4 c7c5
;
a2a3 a7a6 d2d4 d7d5
;
a2a3 a7a6 d2d4 e7e5
;
a2a3 a7a6 d2d4 f7f5
;
a2a3 a7a6 d2d4 g7g5
;
a2a3 a7a6 d2d4 h7h5
;
a2a3 a7a6 e2e4 b7b6
;
a2a3 a7a6 e2e4 c7c6
;
a2a3 a7a6 e2e4 d7d6
;
a2a3 a7a6 e2e4 e7e6
;
a2a3 a7a6 e2e4 f7f6
;
a2a3 a7a6 e2e4 g7g6
;
a2a3 a7a6 e2e4 h7h6
;
a2a3 a7a6 e2e4 b7b5
;
a2a3 a7a6 e2e4 c7c5
;
a2a3 a7a6 e2e4 d7d5
;
a2a3 a7a6 e2e4 e7e5
;
a2a3 a7a6 e2e4 f7f5
;
a2a3 a7a6 e2e4 g7g5
;
a2a3 a7a6 e2e4 h7h5
;
a2a3 a7a6 f2f4 b7b6
;
a2a3 a7a6 f2f4 c7c6
;
a2a3 a7a6 f2f4 d7d6
;
a2a3 a7a6 f2f4 e7e6
;
a2a3 a7a6 f2f4 f7f6
;
a2a3 a7a6 f2f4 g7g6
;
a2a3 a7a6 f2f4 h7h6
;
a2a3 a7a6 f2f4 b7b5
;
a2a3 a7a6 f2f4 c7c5
;
a2a3 a7a6 f2f4 d7d5
;
a2a3 a7a6 f2f4 e7e5
;
a2a3 a7a6 f2f4 f7f5
;
a2a3 a7a6 f2f4 g7g5
;
a2a3 a7a6 f2f4 h7h5
;
a2a3 a7a6 g2g4 b7b6
;
a2a3 a7a6 g2g4 c7c6
;
a2a3 a7a6 g2g4 d7d6
;
a2a3 a7a6 g2g4 e7e6
;
a2a3 a7a6 g2g4 f7f6
;
a2a3 a7a6 g2g4 g7g6
;
a2a3 a7a6 g2g4 h7h6
;
a2a3 a7a6 g2g4 b7b5
;
a2a3 a7a6 g2g4 c7c5
;
a2a3 a7a6 g2g4 d7d5
;
a2a3 a7a6 g2g4 e7e5
;
a2a3 a7a6 g2g4 f7f5
;
a2a3 a7a6 g2g4 g7g5
;
a2a3 a7a6 g2g4 h7h5
;
a2a3 a7a6 h2h4 b7b6
;
a2a3 a7a6 h2h4 c7c6
;
a2a3 a7a6 h2h4 d7d6
;
a2a3 a7a6 h2h4 e7e6
;
a2a3 a7a6 h2h4 f7f6
;
a2a3 a7a6 h2h4 g7g6
;
a2a3 a7a6 h2h4 h7h6
;
a2a3 a7a6 h2h4 b7b5
;
a2a3 a7a6 h2h4 c7c5
;
a2a3 a7a6 h2h4 d7d5
;
a2a3 a7a6 h2h4 e7e5
;
a2a3 a7a6 h2h4 f7f5
;
a2a3 a7a6 h2h4 g7g5
;
a2a3 a7a6 h2h4 h7h5
;
a2a3 b7b6 b2b3 a7a6
;
a2a3 b7b6 b2b3 c7c6
;
a2a3 b7b6 b2b3 d7d6
;
a2a3 b7b6 b2b3 e7e6
;
a2a3 b7b6 b2b3 f7f6
;
a2a3 b7b6 b2b3 g7g6
;
a2a3 b7b6 b2b3 h7h6
;
a2a3 b7b6 b2b3 a7a5
;
a2a3 b7b6 b2b3 c7c5
;
a2a3 b7b6 b2b3 d7d5
;
a2a3 b7b6 b2b3 e7e5
;
a2a3 b7b6 b2b3 f7f5
;
a2a3 b7b6 b2b3 g7g5
;
a2a3 b7b6 b2b3 h7h5
;
a2a3 b7b6 c2c3 a7a6
;
a2a3 b7b6 c2c3 c7c6
;
a2a3 b7b6 c2c3 d7d6
;
a2a3 b7b6 c2c3 e7e6
;
a2a3 b7b6 c2c3 f7f6
;
a2a3 b7b6 c2c3 g7g6
;
a2a3 b7b6 c2c3 h7h6
;
a2a3 b7b6 c2c3 a7a5
;
a2a3 b7b6 c2c3 c7c5
;
a2a3 b7b6 c2c3 d7d5
;
a2a3 b7b6 c2c3 e7e5
;
a2a3 b7b6 c2c3 f7f5
;
a2a3 b7b6 c2c3 g7g5
;
a2a3 b7b6 c2c3 h7h5
;
a2a3 b7b6 d2d3 a7a6
;
a2a3 b7b6 d2d3 c7c6
;
a2a3 b7b6 d2d3 d7d6
;
a2a3 b7b6 d2d3 e7e6
;
a2a3 b7b6 d2d3 f7f6
;
a2a3 b7b6 d2d3 g7g6
;
a2a3 b7b6 d2d3 h7h6
;
a2a3 b7b6 d2d3 a7a5
;
a2a3 b7b6 d2d3 c7c5
;
a2a3 b7b6 d2d3 d7d5
;
a2a3 b7b6 d2d3 e7e5
;
a2a3 b7b6 d2d3 f7f5
;
a2a3 b7b6 d2d3 g7g5
;
a2a3 b7b6 d2d3 h7h5
;
a2a3 b7b6 e2e3 a7a6
;
a2a3 b7b6 e2e3 c7c6
;
a2a3 b7b6 e2e3 d7d6
;
a2a3 b7b6 e2e3 e7e6
;
a2a3 b7b6 e2e3 f7f6
;
a2a3 b7b6 e2e3 g7g6
;
a2a3 b7b6 e2e3 h7h6
;
a2a3 b7b6 e2e3 a7a5
;
a2a3 b7b6 e2e3 c7c5
;
a2a3 b7b6 e2e3 d7d5
;
a2a3 b7b6 e2e3 e7e5
;
a2a3 b7b6 e2e3 f7f5
;
a2a3 b7b6 e2e3 g7g5
;
a2a3 b7b6 e2e3 h7h5
;
a2a3 b7b6 f2f3 a7a6
;
a2a3 b7b6 f2f3 c7c6
;
a2a3 b7b6 f2f3 d7d6
;
a2a3 b7b6 f2f3 e7e6
;
a2a3 b7b6 f2f3 f7f6
;
a2a3 b7b6 f2f3 g7g6
;
a2a3 b7b6 f2f3 h7h6
;
a2a3 b7b6 f2f3 a7a5
;
a2a3 b7b6 f2f3 c7c5
;
a2a3 b7b6 f2f3 d7d5
;
a2a3 b7b6 f2f3 e7e5
;
a2a3 b7b6 f2f3 f7f5
;
a2a3 b7b6 f2f3 g7g5
;
a2a3 b7b6 f2f3 h7h5
;
a2a3 b7b6 g2g3 a7a6
;
a2a3 b7b6 g2g3 c7c6
;
a2a3 b7b6 g2g3 d7d6
;
a2a3 b7b6 g2g3 e7e6
;
a2a3 b7b6 g2g3 f7f6
;
a2a3 b7b6 g2g3 g7g6
;
a2a3 b7b6 g2g3 h7h6
;
a2a3 b7b6 g2g3 a7a5
;
a2a3 b7b6 g2g3 c7c5
;
a2a3 b7b6 g2g3 d7d5
;
a2a3 b7b6 g2g3 e7e5
;
a2a3 b7b6 g2g3 f7f5
;
a2a3 b7b6 g2g3 g7g5
;
a2a3 b7b6 g2g3 h7h5
;
a2a3 b7b6 h2h3 a7a6
;
a2a3 b7b6 h2h3 c7c6
;
a2a3 b7b6 h2h3 d7d6
;
a2a3 b7b6 h2h3 e7e6
;
a2a3 b7b6 h2h3 f7f6
;
a2a3 b7b6 h2h3 g7g6
;
a2a3 b7b6 h2h3 h7h6
;
a2a3 b7b6 h2h3 a7a5
;
a2a3 b7b6 h2h3 c7c5
;
a2a3 b7b6 h2h3 d7d5
;
a2a3 b7b6 h2h3 e7e5
;
a2a3 b7b6 h2h3 f7f5
;
a2a3 b7b6 h2h3 g7g5
;
a2a3 b7b6 h2h3 h7h5
;
a2a3 b7b6 b2b4 a7a6
;
a2a3 b7b6 b2b4 c7c6
;
a2a3 b7b6 b2b4 d7d6
;
a2a3 b7b6 b2b4 e7e6
;
a2a3 b7b6 b2b4 f7f6
;
a2a3 b7b6 b2b4 g7g6
;
a2a3 b7b6 b2b4 h7h6
;
a2a3 b7b6 b2b4 a7a5
;
a2a3 b7b6 b2b4 c7c5
;
a2a3 b7b6 b2b4 d7d5
;
a2a3 b7b6 b2b4 e7e5
;
a2a3 b7b6 b2b4 f7f5
;
a2a3 b7b6 b2b4 g7g5
;
a2a3 b7b6 b2b4 h7h5
;
a2a3 b7b6 c2c4 a7a6
;
a2a3 b7b6 c2c4 c7c6
;
a2a3 b7b6 c2c4 d7d6
;
a2a3 b7b6 c2c4 e7e6
;
a2a3 b7b6 c2c4 f7f6
;
a2a3 b7b6 c2c4 g7g6
;
a2a3 b7b6 c2c4 h7h6
;
a2a3 b7b6 c2c4 a7a5
;
a2a3 b7b6 c2c4 c7c5
;
a2a3 b7b6 c2c4 d7d5
;
a2a3 b7b6 c2c4 e7e5
;
a2a3 b7b6 c2c4 f7f5
;
a2a3 b7b6 c2c4 g7g5
;
a2a3 b7b6 c2c4 h7h5
;
a2a3 b7b6 d2d4 a7a6
;
a2a3 b7b6 d2d4 c7c6
;
a2a3 b7b6 d2d4 d7d6
;
a2a3 b7b6 d2d4 e7e6
;
a2a3 b7b6 d2d4 f7f6
;
a2a3 b7b6 d2d4 g7g6
;
a2a3 b7b6 d2d4 h7h6
;
a2a3 b7b6 d2d4 a7a5
;
a2a3 b7b6 d2d4 c7c5
;
a2a3 b7b6 d2d4 d7d5
;
a2a3 b7b6 d2d4 e7e5
;
a2a3 b7b6 d2d4 f7f5
;
a2a3 b7b6 d2d4 g7g5
;
a2a3 b7b6 d2d4 h7h5
;
a2a3 b7b6 e2e4 a7a6
;
a2a3 b7b6 e2e4 c7c6
;
a2a3 b7b6 e2e4 d7d6
;
a2a3 b7b6 e2e4 e7e6
;
a2a3 b7b6 e2e4 f7f6
;
a2a3 b7b6 e2e4 g7g6
;
a2a3 b7b6 e2e4 h7h6
;
a2a3 b7b6 e2e4 a7a5
;
a2a3 b7b6 e2e4 c7c5
;
a2a3 b7b6 e2e4 d7d5
;
a2a3 b7b6 e2e4 e7e5
;
a2a3 b7b6 e2e4 f7f5
;
a2a3 b7b6 e2e4 g7g5
;
a2a3 b7b6 e2e4 h7h5
;
a2a3 b7b6 f2f4 a7a6
;
a2a3 b7b6 f2f4 c7c6
;
a2a3 b7b6 f2f4 d7d6
;
a2a3 b7b6 f2f4 e7e6
;
a2a3 b7b6 f2f4 f7f6
;
a2a3 b7b6 f2f4 g7g6
;
a2a3 b7b6 f2f4 h7h6
;
a2a3 b7b6 f2f4 a7a5
;
a2a3 b7b6 f2f4 c7c5
;
a2a3 b7b6 f2f4 d7d5
;
a2a3 b7b6 f2f4 e7e5
;
a2a3 b7b6 f2f4 f7f5
;
a2a3 b7b6 f2f4 g7g5
;
a2a3 b7b6 f2f4 h7h5
;
a2a3 b7b6 g2g4 a7a6
;
a2a3 b7b6 g2g4 c7c6
;
a2a3 b7b6 g2g4 d7d6
;
a2a3 b7b6 g2g4 e7e6
;
a2a3 b7b6 g2g4 f7f6
;
a2a3 b7b6 g2g4 g7g6
;
a2a3 b7b6 g2g4 h7h6
;
a2a3 b7b6 g2g4 a7a5
;
a2a3 b7b6 g2g4 c7c5
;
a2a3 b7b6 g2g4 d7d5
;
a2a3 b7b6 g2g4 e7e5
;
a2a3 b7b6 g2g4 f7f5
;
a2a3 b7b6 g2g4 g7g5
;
a2a3 b7b6 g2g4 h7h5
;
a2a3 b7b6 h2h4 a7a6
;
a2a3 b7b6 h2h4 c7c6
;
a2a3 b7b6 h2h4 d7d6
;
a2a3 b7b6 h2h4 e7e6
;
a2a3 b7b6 h2h4 f7f6
;
a2a3 b7b6 h2h4 g7g6
;
a2a3 b7b6 h2h4 h7h6
;
a2a3 b7b6 h2h4 a7a5
;
a2a3 b7b6 h2h4 c7c5
;
a2a3 b7b6 h2h4 d7d5
;
a2a3 b7b6 h2h4 e7e5
;
a2a3 b7b6 h2h4 f7f5
;
a2a3 b7b6 h2h4 g7g5
;
a2a3 b7b6 h2h4 h7h5
;
a2a3 c7c6 b2b3 a7a6
;
a2a3 c7c6 b2b3 b7b6
;
a2a3 c7c6 b2b3 d7d6
;
a2a3 c7c6 b2b3 e7e6
;
a2a3 c7c6 b2b3 f7f6
;
a2a3 c7c6 b2b3 g7g6
;
a2a3 c7c6 b2b3 h7h6
;
a2a3 c7c6 b2b3 a7a5
;
a2a3 c7c6 b2b3 b7b5
;
a2a3 c7c6 b2b3 d7d5
;
a2a3 c7c6 b2b3 e7e5
;
a2a3 c7c6 b2b3 f7f5
;
a2a3 c7c6 b2b3 g7g5
;
a2a3 c7c6 b2b3 h7h5
;
a2a3 c7c6 c2c3 a7a6
;
a2a3 c7c6 c2c3 b7b6
;
a2a3 c7c6 c2c3 d7d6
;
a2a3 c7c6 c2c3 e7e6
;
a2a3 c7c6 c2c3 f7f6
;
a2a3 c7c6 c2c3 g7g6
;
a2a3 c7c6 c2c3 h7h6
;
a2a3 c7c6 c2c3 a7a5
;
a2a3 c7c6 c2c3 b7b5
;
a2a3 c7c6 c2c3 d7d5
;
a2a3 c7c6 c2c3 e7e5
;
a2a3 c7c6 c2c3 f7f5
;
a2a3 c7c6 c2c3 g7g5
;
a2a3 c7c6 c2c3 h7h5
;
a2a3 c7c6 d2d3 a7a6
;
a2a3 c7c6 d2d3 b7b6
;
a2a3 c7c6 d2d3 d7d6
;
a2a3 c7c6 d2d3 e7e6
;
a2a3 c7c6 d2d3 f7f6
;
a2a3 c7c6 d2d3 g7g6
;
a2a3 c7c6 d2d3 h7h6
;
a2a3 c7c6 d2d3 a7a5
;
a2a3 c7c6 d2d3 b7b5
;
a2a3 c7c6 d2d3 d7d5
;
a2a3 c7c6 d2d3 e7e5
;
a2a3 c7c6 d2d3 f7f5
;
a2a3 c7c6 d2d3 g7g5
;
a2a3 c7c6 d2d3 h7h5
;
a2a3 c7c6 e2e3 a7a6
;
a2a3 c7c6 e2e3 b7b6
;
a2a3 c7c6 e2e3 d7d6
;
a2a3 c7c6 e2e3 e7e6
;
a2a3 c7c6 e2e3 f7f6
;
a2a3 c7c6 e2e3 g7g6
;
a2a3 c7c6 e2e3 h7h6
;
a2a3 c7c6 e2e3 a7a5
;
a2a3 c7c6 e2e3 b7b5
;
a2a3 c7c6 e2e3 d7d5
;
a2a3 c7c6 e2e3 e7e5
;
a2a3 c7c6 e2e3 f7f5
;
a2a3 c7c6 e2e3 g7g5
;
a2a3 c7c6 e2e3 h7h5
;
a2a3 c7c6 f2f3 a7a6
;
a2a3 c7c6 f2f3 b7b6
;
a2a3 c7c6 f2f3 d7d6
;
a2a3 c7c6 f2f3 e7e6
;
a2a3 c7c6 f2f3 f7f6
;
a2a3 c7c6 f2f3 g7g6
;
a2a3 c7c6 f2f3 h7h6
;
a2a3 c7c6 f2f3 a7a5
;
a2a3 c7c6 f2f3 b7b5
;
a2a3 c7c6 f2f3 d7d5
;
a2a3 c7c6 f2f3 e7e5
;
a2a3 c7c6 f2f3 f7f5
;
a2a3 c7c6 f2f3 g7g5
;
a2a3 c7c6 f2f3 h7h5
;
a2a3 c7c6 g2g3 a7a6
;
a2a3 c7c6 g2g3 b7b6
;
a2a3 c7c6 g2g3 d7d6
;
a2a3 c7c6 g2g3 e7e6
;
a2a3 c7c6 g2g3 f7f6
;
a2a3 c7c6 g2g3 g7g6
;
a2a3 c7c6 g2g3 h7h6
;
a2a3 c7c6 g2g3 a7a5
;
a2a3 c7c6 g2g3 b7b5
;
a2a3 c7c6 g2g3 d7d5
;
a2a3 c7c6 g2g3 e7e5
;
a2a3 c7c6 g2g3 f7f5
;
a2a3 c7c6 g2g3 g7g5
;
a2a3 c7c6 g2g3 h7h5
;
a2a3 c7c6 h2h3 a7a6
;
a2a3 c7c6 h2h3 b7b6
;
a2a3 c7c6 h2h3 d7d6
;
a2a3 c7c6 h2h3 e7e6
;
a2a3 c7c6 h2h3 f7f6
;
a2a3 c7c6 h2h3 g7g6
;
a2a3 c7c6 h2h3 h7h6
;
a2a3 c7c6 h2h3 a7a5
;
a2a3 c7c6 h2h3 b7b5
;
a2a3 c7c6 h2h3 d7d5
;
a2a3 c7c6 h2h3 e7e5
;
a2a3 c7c6 h2h3 f7f5
;
a2a3 c7c6 h2h3 g7g5
;
a2a3 c7c6 h2h3 h7h5
;
a2a3 c7c6 b2b4 a7a6
;
a2a3 c7c6 b2b4 b7b6
;
a2a3 c7c6 b2b4 d7d6
;
a2a3 c7c6 b2b4 e7e6
;
a2a3 c7c6 b2b4 f7f6
;
a2a3 c7c6 b2b4 g7g6
;
a2a3 c7c6 b2b4 h7h6
;
a2a3 c7c6 b2b4 a7a5
;
a2a3 c7c6 b2b4 b7b5
;
a2a3 c7c6 b2b4 d7d5
;
a2a3 c7c6 b2b4 e7e5
;
a2a3 c7c6 b2b4 f7f5
;
a2a3 c7c6 b2b4 g7g5
;
a2a3 c7c6 b2b4 h7h5
;
a2a3 c7c6 c2c4 a7a6
;
a2a3 c7c6 c2c4 b7b6
;
a2a3 c7c6 c2c4 d7d6
;
a2a3 c7c6 c2c4 e7e6
;
a2a3 c7c6 c2c4 f7f6
;
a2a3 c7c6 c2c4 g7g6
;
a2a3 c7c6 c2c4 h7h6
;
a2a3 c7c6 c2c4 a7a5
;
a2a3 c7c6 c2c4 b7b5
;
a2a3 c7c6 c2c4 d7d5
;
a2a3 c7c6 c2c4 e7e5
;
a2a3 c7c6 c2c4 f7f5
;
a2a3 c7c6 c2c4 g7g5
;
a2a3 c7c6 c2c4 h7h5
;
a2a3 c7c6 d2d4 a7a6
;
a2a3 c7c6 d2d4 b7b6
;
a2a3 c7c6 d2d4 d7d6
;
a2a3 c7c6 d2d4 e7e6
;
a2a3 c7c6 d2d4 f7f6
;
a2a3 c7c6 d2d4 g7g6
;
a2a3 c7c6 d2d4 h7h6
;
a2a3 c7c6 d2d4 a7a5
;
a2a3 c7c6 d2d4 b7b5
;
a2a3 c7c6 d2d4 d7d5
;
a2a3 c7c6 d2d4 e7e5
;
a2a3 c7c6 d2d4 f7f5
;
a2a3 c7c6 d2d4 g7g5
;
a2a3 c7c6 d2d4 h7h5
;
a2a3 c7c6 e2e4 a7a6
;
a2a3 c7c6 e2e4 b7b6
;
a2a3 c7c6 e2e4 d7d6
;
a2a3 c7c6 e2e4 e7e6
;
a2a3 c7c6 e2e4 f7f6
;
a2a3 c7c6 e2e4 g7g6
;
a2a3 c7c6 e2e4 h7h6
;
a2a3 c7c6 e2e4 a7a5
;
a2a3 c7c6 e2e4 b7b5
;
a2a3 c7c6 e2e4 d7d5
;
a2a3 c7c6 e2e4 e7e5
;
a2a3 c7c6 e2e4 f7f5
;
a2a3 c7c6 e2e4 g7g5
;
a2a3 c7c6 e2e4 h7h5
;
a2a3 c7c6 f2f4 a7a6
;
a2a3 c7c6 f2f4 b7b6
;
a2a3 c7c6 f2f4 d7d6
;
a2a3 c7c6 f2f4 e7e6
;
a2a3 c7c6 f2f4 f7f6
;
a2a3 c7c6 f2f4 g7g6
;
a2a3 c7c6 f2f4 h7h6
;
a2a3 c7c6 f2f4 a7a5
;
a2a3 c7c6 f2f4 b7b5
;
a2a3 c7c6 f2f4 d7d5
;
a2a3 c7c6 f2f4 e7e5
;
a2a3 c7c6 f2f4 f7f5
;
a2a3 c7c6 f2f4 g7g5
;
a2a3 c7c6 f2f4 h7h5
;
a2a3 c7c6 g2g4 a7a6
;
a2a3 c7c6 g2g4 b7b6
;
a2a3 c7c6 g2g4 d7d6
;
a2a3 c7c6 g2g4 e7e6
;
a2a3 c7c6 g2g4 f7f6
;
a2a3 c7c6 g2g4 g7g6
;
a2a3 c7c6 g2g4 h7h6
;
a2a3 c7c6 g2g4 a7a5
;
a2a3 c7c6 g2g4 b7b5
;
a2a3 c7c6 g2g4 d7d5
;
a2a3 c7c6 g2g4 e7e5
;
a2a3 c7c6 g2g4 f7f5
;
a2a3 c7c6 g2g4 g7g5
;
a2a3 c7c6 g2g4 h7h5
;
a2a3 c7c6 h2h4 a7a6
;
a2a3 c7c6 h2h4 b7b6
;
a2a3 c7c6 h2h4 d7d6
;
a2a3 c7c6 h2h4 e7e6
;
a2a3 c7c6 h2h4 f7f6
;
a2a3 c7c6 h2h4 g7g6
;
a2a3 c7c6 h2h4 h7h6
;
a2a3 c7c6 h2h4 a7a5
;
a2a3 c7c6 h2h4 b7b5
;
a2a3 c7c6 h2h4 d7d5
;
a2a3 c7c6 h2h4 e7e5
;
a2a3 c7c6 h2h4 f7f5
;
a2a3 c7c6 h2h4 g7g5
;
a2a3 c7c6 h2h4 h7h5
;
a2a3 d7d6 b2b3 a7a6
;
a2a3 d7d6 b2b3 b7b6
;
a2a3 d7d6 b2b3 c7c6
;
a2a3 d7d6 b2b3 e7e6
;
a2a3 d7d6 b2b3 f7f6
;
a2a3 d7d6 b2b3 g7g6
;
a2a3 d7d6 b2b3 h7h6
;
a2a3 d7d6 b2b3 a7a5
;
a2a3 d7d6 b2b3 b7b5
;
a2a3 d7d6 b2b3 c7c5
;
a2a3 d7d6 b2b3 e7e5
;
a2a3 d7d6 b2b3 f7f5
;
a2a3 d7d6 b2b3 g7g5
;
a2a3 d7d6 b2b3 h7h5
;
a2a3 d7d6 c2c3 a7a6
;
a2a3 d7d6 c2c3 b7b6
;
a2a3 d7d6 c2c3 c7c6
;
a2a3 d7d6 c2c3 e7e6
;
a2a3 d7d6 c2c3 f7f6
;
a2a3 d7d6 c2c3 g7g6
;
a2a3 d7d6 c2c3 h7h6
;
a2a3 d7d6 c2c3 a7a5
;
a2a3 d7d6 c2c3 b7b5
;
a2a3 d7d6 c2c3 c7c5
;
a2a3 d7d6 c2c3 e7e5
;
a2a3 d7d6 c2c3 f7f5
;
a2a3 d7d6 c2c3 g7g5
;
a2a3 d7d6 c2c3 h7h5
;
a2a3 d7d6 d2d3 a7a6
;
a2a3 d7d6 d2d3 b7b6
;
a2a3 d7d6 d2d3 c7c6
;
a2a3 d7d6 d2d3 e7e6
;
a2a3 d7d6 d2d3 f7f6
;
a2a3 d7d6 d2d3 g7g6
;
a2a3 d7d6 d2d3 h7h6
;
a2a3 d7d6 d2d3 a7a5
;
a2a3 d7d6 d2d3 b7b5
;
a2a3 d7d6 d2d3 c7c5
;
a2a3 d7d6 d2d3 e7e5
;
a2a3 d7d6 d2d3 f7f5
;
a2a3 d7d6 d2d3 g7g5
;
a2a3 d7d6 d2d3 h7h5
;
a2a3 d7d6 e2e3 a7a6
;
a2a3 d7d6 e2e3 b7b6
;
a2a3 d7d6 e2e3 c7c6
;
a2a3 d7d6 e2e3 e7e6
;
a2a3 d7d6 e2e3 f7f6
;
a2a3 d7d6 e2e3 g7g6
;
a2a3 d7d6 e2e3 h7h6
;
a2a3 d7d6 e2e3 a7a5
;
a2a3 d7d6 e2e3 b7b5
;
a2a3 d7d6 e2e3 c7c5
;
a2a3 d7d6 e2e3 e7e5
;
a2a3 d7d6 e2e3 f7f5
;
a2a3 d7d6 e2e3 g7g5
;
a2a3 d7d6 e2e3 h7h5
;
a2a3 d7d6 f2f3 a7a6
;
a2a3 d7d6 f2f3 b7b6
;
a2a3 d7d6 f2f3 c7c6
;
a2a3 d7d6 f2f3 e7e6
;
a2a3 d7d6 f2f3 f7f6
;
a2a3 d7d6 f2f3 g7g6
;
a2a3 d7d6 f2f3 h7h6
;
a2a3 d7d6 f2f3 a7a5
;
a2a3 d7d6 f2f3 b7b5
;
a2a3 d7d6 f2f3 c7c5
;
a2a3 d7d6 f2f3 e7e5
;
a2a3 d7d6 f2f3 f7f5
;
a2a3 d7d6 f2f3 g7g5
;
a2a3 d7d6 f2f3 h7h5
;
a2a3 d7d6 g2g3 a7a6
;
a2a3 d7d6 g2g3 b7b6
;
a2a3 d7d6 g2g3 c7c6
;
a2a3 d7d6 g2g3 e7e6
;
a2a3 d7d6 g2g3 f7f6
;
a2a3 d7d6 g2g3 g7g6
;
a2a3 d7d6 g2g3 h7h6
;
a2a3 d7d6 g2g3 a7a5
;
a2a3 d7d6 g2g3 b7b5
;
a2a3 d7d6 g2g3 c7c5
;
a2a3 d7d6 g2g3 e7e5
;
a2a3 d7d6 g2g3 f7f5
;
a2a3 d7d6 g2g3 g7g5
;
a2a3 d7d6 g2g3 h7h5
;
a2a3 d7d6 h2h3 a7a6
;
a2a3 d7d6 h2h3 b7b6
;
a2a3 d7d6 h2h3 c7c6
;
a2a3 d7d6 h2h3 e7e6
;
a2a3 d7d6 h2h3 f7f6
;
a2a3 d7d6 h2h3 g7g6
;
a2a3 d7d6 h2h3 h7h6
;
a2a3 d7d6 h2h3 a7a5
;
a2a3 d7d6 h2h3 b7b5
;
a2a3 d7d6 h2h3 c7c5
;
a2a3 d7d6 h2h3 e7e5
;
a2a3 d7d6 h2h3 f7f5
;
a2a3 d7d6 h2h3 g7g5
;
a2a3 d7d6 h2h3 h7h5
;
a2a3 d7d6 b2b4 a7a6
;
a2a3 d7d6 b2b4 b7b6
;
a2a3 d7d6 b2b4 c7c6
;
a2a3 d7d6 b2b4 e7e6
;
a2a3 d7d6 b2b4 f7f6
;
a2a3 d7d6 b2b4 g7g6
;
a2a3 d7d6 b2b4 h7h6
;
a2a3 d7d6 b2b4 a7a5
;
a2a3 d7d6 b2b4 b7b5
;
a2a3 d7d6 b2b4 c7c5
;
a2a3 d7d6 b2b4 e7e5
;
a2a3 d7d6 b2b4 f7f5
;
a2a3 d7d6 b2b4 g7g5
;
a2a3 d7d6 b2b4 h7h5
;
a2a3 d7d6 c2c4 a7a6
;
a2a3 d7d6 c2c4 b7b6
;
a2a3 d7d6 c2c4 c7c6
;
a2a3 d7d6 c2c4 e7e6
;
a2a3 d7d6 c2c4 f7f6
;
a2a3 d7d6 c2c4 g7g6
;
a2a3 d7d6 c2c4 h7h6
;
a2a3 d7d6 c2c4 a7a5
;
a2a3 d7d6 c2c4 b7b5
;
a2a3 d7d6 c2c4 c7c5
;
a2a3 d7d6 c2c4 e7e5
;
a2a3 d7d6 c2c4 f7f5
;
a2a3 d7d6 c2c4 g7g5
;
a2a3 d7d6 c2c4 h7h5
;
a2a3 d7d6 d2d4 a7a6
;
a2a3 d7d6 d2d4 b7b6
;
a2a3 d7d6 d2d4 c7c6
;
a2a3 d7d6 d2d4 e7e6
;
a2a3 d7d6 d2d4 f7f6
;
a2a3 d7d6 d2d4 g7g6
;
a2a3 d7d6 d2d4 h7h6
;
a2a3 d7d6 d2d4 a7a5
;
a2a3 d7d6 d2d4 b7b5
;
a2a3 d7d6 d2d4 c7c5
;
a2a3 d7d6 d2d4 e7e5
;
a2a3 d7d6 d2d4 f7f5
;
a2a3 d7d6 d2d4 g7g5
;
a2a3 d7d6 d2d4 h7h5
;
a2a3 d7d6 e2e4 a7a6
;
a2a3 d7d6 e2e4 b7b6
;
a2a3 d7d6 e2e4 c7c6
;
a2a3 d7d6 e2e4 e7e6
;
a2a3 d7d6 e2e4 f7f6
;
a2a3 d7d6 e2e4 g7g6
;
a2a3 d7d6 e2e4 h7h6
;
a2a3 d7d6 e2e4 a7a5
;
a2a3 d7d6 e2e4 b7b5
;
a2a3 d7d6 e2e4 c7c5
;
a2a3 d7d6 e2e4 e7e5
;
a2a3 d7d6 e2e4 f7f5
;
a2a3 d7d6 e2e4 g7g5
;
a2a3 d7d6 e2e4 h7h5
;
a2a3 d7d6 f2f4 a7a6
;
a2a3 d7d6 f2f4 b7b6
;
a2a3 d7d6 f2f4 c7c6
;
a2a3 d7d6 f2f4 e7e6
;
a2a3 d7d6 f2f4 f7f6
;
a2a3 d7d6 f2f4 g7g6
;
a2a3 d7d6 f2f4 h7h6
;
a2a3 d7d6 f2f4 a7a5
;
a2a3 d7d6 f2f4 b7b5
;
a2a3 d7d6 f2f4 c7c5
;
a2a3 d7d6 f2f4 e7e5
;
a2a3 d7d6 f2f4 f7f5
;
a2a3 d7d6 f2f4 g7g5
;
a2a3 d7d6 f2f4 h7h5
;
a2a3 d7d6 g2g4 a7a6
;
a2a3 d7d6 g2g4 b7b6
;
a2a3 d7d6 g2g4 c7c6
;
a2a3 d7d6 g2g4 e7e6
;
a2a3 d7d6 g2g4 f7f6
;
a2a3 d7d6 g2g4 g7g6
;
a2a3 d7d6 g2g4 h7h6
;
a2a3 d7d6 g2g4 a7a5
;
a2a3 d7d6 g2g4 b7b5
;
a2a3 d7d6 g2g4 c7c5
;
a2a3 d7d6 g2g4 e7e5
;
a2a3 d7d6 g2g4 f7f5
;
a2a3 d7d6 g2g4 g7g5
;
a2a3 d7d6 g2g4 h7h5
;
a2a3 d7d6 h2h4 a7a6
;
a2a3 d7d6 h2h4 b7b6
;
a2a3 d7d6 h2h4 c7c6
;
a2a3 d7d6 h2h4 e7e6
;
a2a3 d7d6 h2h4 f7f6
;
a2a3 d7d6 h2h4 g7g6
;
a2a3 d7d6 h2h4 h7h6
;
a2a3 d7d6 h2h4 a7a5
;
a2a3 d7d6 h2h4 b7b5
;
a2a3 d7d6 h2h4 c7c5
;
a2a3 d7d6 h2h4 e7e5
;
a2a3 d7d6 h2h4 f7f5
;
a2a3 d7d6 h2h4 g7g5
;
a2a3 d7d6 h2h4 h7h5
;
a2a3 e7e6 b2b3 a7a6
;
a2a3 e7e6 b2b3 b7b6
;
a2a3 e7e6 b2b3 c7c6
;
a2a3 e7e6 b2b3 d7d6
;
a2a3 e7e6 b2b3 f7f6
;
a2a3 e7e6 b2b3 g7g6
;
a2a3 e7e6 b2b3 h7h6
;
a2a3 e7e6 b2b3 a7a5
;
a2a3 e7e6 b2b3 b7b5
;
a2a3 e7e6 b2b3 c7c5
;
a2a3 e7e6 b2b3 d7d5
;
a2a3 e7e6 b2b3 f7f5
;
a2a3 e7e6 b2b3 g7g5
;
a2a3 e7e6 b2b3 h7h5
;
a2a3 e7e6 c2c3 a7a6
;
a2a3 e7e6 c2c3 b7b6
;
a2a3 e7e6 c2c3 c7c6
;
a2a3 e7e6 c2c3 d7d6
;
a2a3 e7e6 c2c3 f7f6
;
a2a3 e7e6 c2c3 g7g6
;
a2a3 e7e6 c2c3 h7h6
;
a2a3 e7e6 c2c3 a7a5
;
a2a3 e7e6 c2c3 b7b5
;
a2a3 e7e6 c2c3 c7c5
;
a2a3 e7e6 c2c3 d7d5
;
a2a3 e7e6 c2c3 f7f5
;
a2a3 e7e6 c2c3 g7g5
;
a2a3 e7e6 c2c3 h7h5
;
a2a3 e7e6 d2d3 a7a6
;
a2a3 e7e6 d2d3 b7b6
;
a2a3 e7e6 d2d3 c7c6
;
a2a3 e7e6 d2d3 d7d6
;
a2a3 e7e6 d2d3 f7f6
;
a2a3 e7e6 d2d3 g7g6
;
a2a3 e7e6 d2d3 h7h6
;
a2a3 e7e6 d2d3 a7a5
;
a2a3 e7e6 d2d3 b7b5
;
a2a3 e7e6 d2d3 c7c5
;
a2a3 e7e6 d2d3 d7d5
;
a2a3 e7e6 d2d3 f7f5
;
a2a3 e7e6 d2d3 g7g5
;
a2a3 e7e6 d2d3 h7h5
;
a2a3 e7e6 e2e3 a7a6
;
a2a3 e7e6 e2e3 b7b6
;
a2a3 e7e6 e2e3 c7c6
;
a2a3 e7e6 e2e3 d7d6
;
a2a3 e7e6 e2e3 f7f6
;
a2a3 e7e6 e2e3 g7g6
;
a2a3 e7e6 e2e3 h7h6
;
a2a3 e7e6 e2e3 a7a5
;
a2a3 e7e6 e2e3 b7b5
;
a2a3 e7e6 e2e3 c7c5
;
a2a3 e7e6 e2e3 d7d5
;
a2a3 e7e6 e2e3 f7f5
;
a2a3 e7e6 e2e3 g7g5
;
a2a3 e7e6 e2e3 h7h5
;
a2a3 e7e6 f2f3 a7a6
;
a2a3 e7e6 f2f3 b7b6
;
a2a3 e7e6 f2f3 c7c6
;
a2a3 e7e6 f2f3 d7d6
;
a2a3 e7e6 f2f3 f7f6
;
a2a3 e7e6 f2f3 g7g6
;
a2a3 e7e6 f2f3 h7h6
;
a2a3 e7e6 f2f3 a7a5
;
a2a3 e7e6 f2f3 b7b5
;
a2a3 e7e6 f2f3 c7c5
;
a2a3 e7e6 f2f3 d7d5
;
a2a3 e7e6 f2f3 f7f5
;
a2a3 e7e6 f2f3 g7g5
;
a2a3 e7e6 f2f3 h7h5
;
a2a3 e7e6 g2g3 a7a6
;
a2a3 e7e6 g2g3 b7b6
;
a2a3 e7e6 g2g3 c7c6
;
a2a3 e7e6 g2g3 d7d6
;
a2a3 e7e6 g2g3 f7f6
;
a2a3 e7e6 g2g3 g7g6
;
a2a3 e7e6 g2g3 h7h6
;
a2a3 e7e6 g2g3 a7a5
;
a2a3 e7e6 g2g3 b7b5
;
a2a3 e7e6 g2g3 c7c5
;
a2a3 e7e6 g2g3 d7d5
;
a2a3 e7e6 g2g3 f7f5
;
a2a3 e7e6 g2g3 g7g5
;
a2a3 e7e6 g2g3 h7h5
;
a2a3 e7e6 h2h3 a7a6
;
a2a3 e7e6 h2h3 b7b6
;
a2a3 e7e6 h2h3 c7c6
;
a2a3 e7e6 h2h3 d7d6
;
a2a3 e7e6 h2h3 f7f6
;
a2a3 e7e6 h2h3 g7g6
;
a2a3 e7e6 h2h3 h7h6
;
a2a3 e7e6 h2h3 a7a5
;
a2a3 e7e6 h2h3 b7b5
;
a2a3 e7e6 h2h3 c7c5
;
a2a3 e7e6 h2h3 d7d5
;
a2a3 e7e6 h2h3 f7f5
;
a2a3 e7e6 h2h3 g7g5
;
a2a3 e7e6 h2h3 h7h5
;
a2a3 e7e6 b2b4 a7a6
;
a2a3 e7e6 b2b4 b7b6
;
a2a3 e7e6 b2b4 c7c6
;
a2a3 e7e6 b2b4 d7d6
;
a2a3 e7e6 b2b4 f7f6
;
a2a3 e7e6 b2b4 g7g6
;
a2a3 e7e6 b2b4 h7h6
;
a2a3 e7e6 b2b4 a7a5
;
a2a3 e7e6 b2b4 b7b5
;
a2a3 e7e6 b2b4 c7c5
;
a2a3 e7e6 b2b4 d7d5
;
a2a3 e7e6 b2b4 f7f5
;
a2a3 e7e6 b2b4 g7g5
;
a2a3 e7e6 b2b4 h7h5
;
a2a3 e7e6 c2c4 a7a6
;
a2a3 e7e6 c2c4 b7b6
;
a2a3 e7e6 c2c4 c7c6
;
a2a3 e7e6 c2c4 d7d6
;
a2a3 e7e6 c2c4 f7f6
;
a2a3 e7e6 c2c4 g7g6
;
a2a3 e7e6 c2c4 h7h6
;
a2a3 e7e6 c2c4 a7a5
;
a2a3 e7e6 c2c4 b7b5
;
a2a3 e7e6 c2c4 c7c5
;
a2a3 e7e6 c2c4 d7d5
;
a2a3 e7e6 c2c4 f7f5
;
a2a3 e7e6 c2c4 g7g5
;
a2a3 e7e6 c2c4 h7h5
;
a2a3 e7e6 d2d4 a7a6
;
a2a3 e7e6 d2d4 b7b6
;
a2a3 e7e6 d2d4 c7c6
;
a2a3 e7e6 d2d4 d7d6
;
a2a3 e7e6 d2d4 f7f6
;
a2a3 e7e6 d2d4 g7g6
;
a2a3 e7e6 d2d4 h7h6
;
a2a3 e7e6 d2d4 a7a5
;
a2a3 e7e6 d2d4 b7b5
;
a2a3 e7e6 d2d4 c7c5
;
a2a3 e7e6 d2d4 d7d5
;
a2a3 e7e6 d2d4 f7f5
;
a2a3 e7e6 d2d4 g7g5
;
a2a3 e7e6 d2d4 h7h5
;
a2a3 e7e6 e2e4 a7a6
;
a2a3 e7e6 e2e4 b7b6
;
a2a3 e7e6 e2e4 c7c6
;
a2a3 e7e6 e2e4 d7d6
;
a2a3 e7e6 e2e4 f7f6
;
a2a3 e7e6 e2e4 g7g6
;
a2a3 e7e6 e2e4 h7h6
;
a2a3 e7e6 e2e4 a7a5
;
a2a3 e7e6 e2e4 b7b5
;
a2a3 e7e6 e2e4 c7c5
;
a2a3 e7e6 e2e4 d7d5
;
a2a3 e7e6 e2e4 f7f5
;
a2a3 e7e6 e2e4 g7g5
;
a2a3 e7e6 e2e4 h7h5
;
a2a3 e7e6 f2f4 a7a6
;
a2a3 e7e6 f2f4 b7b6
;
a2a3 e7e6 f2f4 c7c6
;
a2a3 e7e6 f2f4 d7d6
;
a2a3 e7e6 f2f4 f7f6
;
a2a3 e7e6 f2f4 g7g6
;
a2a3 e7e6 f2f4 h7h6
;
a2a3 e7e6 f2f4 a7a5
;
a2a3 e7e6 f2f4 b7b5
;
a2a3 e7e6 f2f4 c7c5
;
a2a3 e7e6 f2f4 d7d5
;
a2a3 e7e6 f2f4 f7f5
;
a2a3 e7e6 f2f4 g7g5
;
a2a3 e7e6 f2f4 h7h5
;
a2a3 e7e6 g2g4 a7a6
;
a2a3 e7e6 g2g4 b7b6
;
a2a3 e7e6 g2g4 c7c6
;
a2a3 e7e6 g2g4 d7d6
;
a2a3 e7e6 g2g4 f7f6
;
a2a3 e7e6 g2g4 g7g6
;
a2a3 e7e6 g2g4 h7h6
;
a2a3 e7e6 g2g4 a7a5
;
a2a3 e7e6 g2g4 b7b5
;
a2a3 e7e6 g2g4 c7c5
;
a2a3 e7e6 g2g4 d7d5
;
a2a3 e7e6 g2g4 f7f5
;
a2a3 e7e6 g2g4 g7g5
;
a2a3 e7e6 g2g4 h7h5
;
a2a3 e7e6 h2h4 a7a6
;
a2a3 e7e6 h2h4 b7b6
;
a2a3 e7e6 h2h4 c7c6
;
a2a3 e7e6 h2h4 d7d6
;
a2a3 e7e6 h2h4 f7f6
;
a2a3 e7e6 h2h4 g7g6
;
a2a3 e7e6 h2h4 h7h6
;
a2a3 e7e6 h2h4 a7a5
;
a2a3 e7e6 h2h4 b7b5
;
a2a3 e7e6 h2h4 c7c5
;
a2a3 e7e6 h2h4 d7d5
;
a2a3 e7e6 h2h4 f7f5
;
a2a3 e7e6 h2h4 g7g5
;
a2a3 e7e6 h2h4 h7h5
;
a2a3 f7f6 b2b3 a7a6
;
a2a3 f7f6 b2b3 b7b6
;
a2a3 f7f6 b2b3 c7c6
;
a2a3 f7f6 b2b3 d7d6
;
a2a3 f7f6 b2b3 e7e6
;
a2a3 f7f6 b2b3 g7g6
;
a2a3 f7f6 b2b3 h7h6
;
a2a3 f7f6 b2b3 a7a5
;
a2a3 f7f6 b2b3 b7b5
;
a2a3 f7f6 b2b3 c7c5
;
a2a3 f7f6 b2b3 d7d5
;
a2a3 f7f6 b2b3 e7e5
;
a2a3 f7f6 b2b3 g7g5
;
a2a3 f7f6 b2b3 h7h5
;
a2a3 f7f6 c2c3 a7a6
;
a2a3 f7f6 c2c3 b7b6
;
a2a3 f7f6 c2c3 c7c6
;
a2a3 f7f6 c2c3 d7d6
;
a2a3 f7f6 c2c3 e7e6
;
a2a3 f7f6 c2c3 g7g6
;
a2a3 f7f6 c2c3 h7h6
;
a2a3 f7f6 c2c3 a7a5
;
a2a3 f7f6 c2c3 b7b5
;
a2a3 f7f6 c2c3 c7c5
;
a2a3 f7f6 c2c3 d7d5
;
a2a3 f7f6 c2c3 e7e5
;
a2a3 f7f6 c2c3 g7g5
;
a2a3 f7f6 c2c3 h7h5
;
a2a3 f7f6 d2d3 a7a6
;
a2a3 f7f6 d2d3 b7b6
;
a2a3 f7f6 d2d3 c7c6
;
a2a3 f7f6 d2d3 d7d6
;
a2a3 f7f6 d2d3 e7e6
;
a2a3 f7f6 d2d3 g7g6
;
a2a3 f7f6 d2d3 h7h6
;
a2a3 f7f6 d2d3 a7a5
;
a2a3 f7f6 d2d3 b7b5
;
a2a3 f7f6 d2d3 c7c5
;
a2a3 f7f6 d2d3 d7d5
;
a2a3 f7f6 d2d3 e7e5
;
a2a3 f7f6 d2d3 g7g5
;
a2a3 f7f6 d2d3 h7h5
;
a2a3 f7f6 e2e3 a7a6
;
a2a3 f7f6 e2e3 b7b6
;
a2a3 f7f6 e2e3 c7c6
;
a2a3 f7f6 e2e3 d7d6
;
a2a3 f7f6 e2e3 e7e6
;
a2a3 f7f6 e2e3 g7g6
;
a2a3 f7f6 e2e3 h7h6
;
a2a3 f7f6 e2e3 a7a5
;
a2a3 f7f6 e2e3 b7b5
;
a2a3 f7f6 e2e3 c7c5
;
a2a3 f7f6 e2e3 d7d5
;
a2a3 f7f6 e2e3 e7e5
;
a2a3 f7f6 e2e3 g7g5
;
a2a3 f7f6 e2e3 h7h5
;
a2a3 f7f6 f2f3 a7a6
;
a2a3 f7f6 f2f3 b7b6
;
a2a3 f7f6 f2f3 c7c6
;
a2a3 f7f6 f2f3 d7d6
;
a2a3 f7f6 f2f3 e7e6
;
a2a3 f7f6 f2f3 g7g6
;
a2a3 f7f6 f2f3 h7h6
;
a2a3 f7f6 f2f3 a7a5
;
a2a3 f7f6 f2f3 b7b5
;
a2a3 f7f6 f2f3 c7c5
;
a2a3 f7f6 f2f3 d7d5
;
a2a3 f7f6 f2f3 e7e5
;
a2a3 f7f6 f2f3 g7g5
;
a2a3 f7f6 f2f3 h7h5
;
a2a3 f7f6 g2g3 a7a6
;
a2a3 f7f6 g2g3 b7b6
;
a2a3 f7f6 g2g3 c7c6
;
a2a3 f7f6 g2g3 d7d6
;
a2a3 f7f6 g2g3 e7e6
;
a2a3 f7f6 g2g3 g7g6
;
a2a3 f7f6 g2g3 h7h6
;
a2a3 f7f6 g2g3 a7a5
;
a2a3 f7f6 g2g3 b7b5
;
a2a3 f7f6 g2g3 c7c5
;
a2a3 f7f6 g2g3 d7d5
;
a2a3 f7f6 g2g3 e7e5
;
a2a3 f7f6 g2g3 g7g5
;
a2a3 f7f6 g2g3 h7h5
;
a2a3 f7f6 h2h3 a7a6
;
a2a3 f7f6 h2h3 b7b6
;
a2a3 f7f6 h2h3 c7c6
;
a2a3 f7f6 h2h3 d7d6
;
a2a3 f7f6 h2h3 e7e6
;
a2a3 f7f6 h2h3 g7g6
;
a2a3 f7f6 h2h3 h7h6
;
a2a3 f7f6 h2h3 a7a5
;
a2a3 f7f6 h2h3 b7b5
;
a2a3 f7f6 h2h3 c7c5
;
a2a3 f7f6 h2h3 d7d5
;
a2a3 f7f6 h2h3 e7e5
;
a2a3 f7f6 h2h3 g7g5
;
a2a3 f7f6 h2h3 h7h5
;
a2a3 f7f6 b2b4 a7a6
;
a2a3 f7f6 b2b4 b7b6
;
a2a3 f7f6 b2b4 c7c6
;
a2a3 f7f6 b2b4 d7d6
;
a2a3 f7f6 b2b4 e7e6
;
a2a3 f7f6 b2b4 g7g6
;
a2a3 f7f6 b2b4 h7h6
;
a2a3 f7f6 b2b4 a7a5
;
a2a3 f7f6 b2b4 b7b5
;
a2a3 f7f6 b2b4 c7c5
;
a2a3 f7f6 b2b4 d7d5
;
a2a3 f7f6 b2b4 e7e5
;
a2a3 f7f6 b2b4 g7g5
;
a2a3 f7f6 b2b4 h7h5
;
a2a3 f7f6 c2c4 a7a6
;
a2a3 f7f6 c2c4 b7b6
;
a2a3 f7f6 c2c4 c7c6
;
a2a3 f7f6 c2c4 d7d6
;
a2a3 f7f6 c2c4 e7e6
;
a2a3 f7f6 c2c4 g7g6
;
a2a3 f7f6 c2c4 h7h6
;
a2a3 f7f6 c2c4 a7a5
;
a2a3 f7f6 c2c4 b7b5
;
a2a3 f7f6 c2c4 c7c5
;
a2a3 f7f6 c2c4 d7d5
;
a2a3 f7f6 c2c4 e7e5
;
a2a3 f7f6 c2c4 g7g5
;
a2a3 f7f6 c2c4 h7h5
;
a2a3 f7f6 d2d4 a7a6
;
a2a3 f7f6 d2d4 b7b6
;
a2a3 f7f6 d2d4 c7c6
;
a2a3 f7f6 d2d4 d7d6
;
a2a3 f7f6 d2d4 e7e6
;
a2a3 f7f6 d2d4 g7g6
;
a2a3 f7f6 d2d4 h7h6
;
a2a3 f7f6 d2d4 a7a5
;
a2a3 f7f6 d2d4 b7b5
;
a2a3 f7f6 d2d4 c7c5
;
a2a3 f7f6 d2d4 d7d5
;
a2a3 f7f6 d2d4 e7e5
;
a2a3 f7f6 d2d4 g7g5
;
a2a3 f7f6 d2d4 h7h5
;
a2a3 f7f6 e2e4 a7a6
;
a2a3 f7f6 e2e4 b7b6
;
a2a3 f7f6 e2e4 c7c6
;
a2a3 f7f6 e2e4 d7d6
;
a2a3 f7f6 e2e4 e7e6
;
a2a3 f7f6 e2e4 g7g6
;
a2a3 f7f6 e2e4 h7h6
;
a2a3 f7f6 e2e4 a7a5
;
a2a3 f7f6 e2e4 b7b5
;
a2a3 f7f6 e2e4 c7c5
;
a2a3 f7f6 e2e4 d7d5
;
a2a3 f7f6 e2e4 e7e5
;
a2a3 f7f6 e2e4 g7g5
;
a2a3 f7f6 e2e4 h7h5
;
a2a3 f7f6 f2f4 a7a6
;
a2a3 f7f6 f2f4 b7b6
;
a2a3 f7f6 f2f4 c7c6
;
a2a3 f7f6 f2f4 d7d6
;
a2a3 f7f6 f2f4 e7e6
;
a2a3 f7f6 f2f4 g7g6
;
a2a3 f7f6 f2f4 h7h6
;
a2a3 f7f6 f2f4 a7a5
;
a2a3 f7f6 f2f4 b7b5
;
a2a3 f7f6 f2f4 c7c5
;
a2a3 f7f6 f2f4 d7d5
;
a2a3 f7f6 f2f4 e7e5
;
a2a3 f7f6 f2f4 g7g5
;
a2a3 f7f6 f2f4 h7h5
;
a2a3 f7f6 g2g4 a7a6
;
a2a3 f7f6 g2g4 b7b6
;
a2a3 f7f6 g2g4 c7c6
;
a2a3 f7f6 g2g4 d7d6
;
a2a3 f7f6 g2g4 e7e6
;
a2a3 f7f6 g2g4 g7g6
;
a2a3 f7f6 g2g4 h7h6
;
a2a3 f7f6 g2g4 a7a5
;
a2a3 f7f6 g2g4 b7b5
;
a2a3 f7f6 g2g4 c7c5
;
a2a3 f7f6 g2g4 d7d5
;
a2a3 f7f6 g2g4 e7e5
;
a2a3 f7f6 g2g4 g7g5
;
a2a3 f7f6 g2g4 h7h5
;
a2a3 f7f6 h2h4 a7a6
;
a2a3 f7f6 h2h4 b7b6
;
a2a3 f7f6 h2h4 c7c6
;
a2a3 f7f6 h2h4 d7d6
;
a2a3 f7f6 h2h4 e7e6
;
a2a3 f7f6 h2h4 g7g6
;
a2a3 f7f6 h2h4 h7h6
;
a2a3 f7f6 h2h4 a7a5
;
a2a3 f7f6 h2h4 b7b5
;
a2a3 f7f6 h2h4 c7c5
;
a2a3 f7f6 h2h4 d7d5
;
a2a3 f7f6 h2h4 e7e5
;
a2a3 f7f6 h2h4 g7g5
;
a2a3 f7f6 h2h4 h7h5
;
a2a3 g7g6 b2b3 a7a6
;
a2a3 g7g6 b2b3 b7b6
;
a2a3 g7g6 b2b3 c7c6
;
a2a3 g7g6 b2b3 d7d6
;
a2a3 g7g6 b2b3 e7e6
;
a2a3 g7g6 b2b3 f7f6
;
a2a3 g7g6 b2b3 h7h6
;
a2a3 g7g6 b2b3 a7a5
;
a2a3 g7g6 b2b3 b7b5
;
a2a3 g7g6 b2b3 c7c5
;
a2a3 g7g6 b2b3 d7d5
;
a2a3 g7g6 b2b3 e7e5
;
a2a3 g7g6 b2b3 f7f5
;
a2a3 g7g6 b2b3 h7h5
;
a2a3 g7g6 c2c3 a7a6
;
a2a3 g7g6 c2c3 b7b6
;
a2a3 g7g6 c2c3 c7c6
;
a2a3 g7g6 c2c3 d7d6
;
a2a3 g7g6 c2c3 e7e6
;
a2a3 g7g6 c2c3 f7f6
;
a2a3 g7g6 c2c3 h7h6
;
a2a3 g7g6 c2c3 a7a5
;
a2a3 g7g6 c2c3 b7b5
;
a2a3 g7g6 c2c3 c7c5
;
a2a3 g7g6 c2c3 d7d5
;
a2a3 g7g6 c2c3 e7e5
;
a2a3 g7g6 c2c3 f7f5
;
a2a3 g7g6 c2c3 h7h5
;
a2a3 g7g6 d2d3 a7a6
;
a2a3 g7g6 d2d3 b7b6
;
a2a3 g7g6 d2d3 c7c6
;
a2a3 g7g6 d2d3 d7d6
;
a2a3 g7g6 d2d3 e7e6
;
a2a3 g7g6 d2d3 f7f6
;
a2a3 g7g6 d2d3 h7h6
;
a2a3 g7g6 d2d3 a7a5
;
a2a3 g7g6 d2d3 b7b5
;
a2a3 g7g6 d2d3 c7c5
;
a2a3 g7g6 d2d3 d7d5
;
a2a3 g7g6 d2d3 e7e5
;
a2a3 g7g6 d2d3 f7f5
;
a2a3 g7g6 d2d3 h7h5
;
a2a3 g7g6 e2e3 a7a6
;
a2a3 g7g6 e2e3 b7b6
;
a2a3 g7g6 e2e3 c7c6
;
a2a3 g7g6 e2e3 d7d6
;
a2a3 g7g6 e2e3 e7e6
;
a2a3 g7g6 e2e3 f7f6
;
a2a3 g7g6 e2e3 h7h6
;
a2a3 g7g6 e2e3 a7a5
;
a2a3 g7g6 e2e3 b7b5
;
a2a3 g7g6 e2e3 c7c5
;
a2a3 g7g6 e2e3 d7d5
;
a2a3 g7g6 e2e3 e7e5
;
a2a3 g7g6 e2e3 f7f5
;
a2a3 g7g6 e2e3 h7h5
;
a2a3 g7g6 f2f3 a7a6
;
a2a3 g7g6 f2f3 b7b6
;
a2a3 g7g6 f2f3 c7c6
;
a2a3 g7g6 f2f3 d7d6
;
a2a3 g7g6 f2f3 e7e6
;
a2a3 g7g6 f2f3 f7f6
;
a2a3 g7g6 f2f3 h7h6
;
a2a3 g7g6 f2f3 a7a5
;
a2a3 g7g6 f2f3 b7b5
;
a2a3 g7g6 f2f3 c7c5
;
a2a3 g7g6 f2f3 d7d5
;
a2a3 g7g6 f2f3 e7e5
;
a2a3 g7g6 f2f3 f7f5
;
a2a3 g7g6 f2f3 h7h5
;
a2a3 g7g6 g2g3 a7a6
;
a2a3 g7g6 g2g3 b7b6
;
a2a3 g7g6 g2g3 c7c6
;
a2a3 g7g6 g2g3 d7d6
;
a2a3 g7g6 g2g3 e7e6
;
a2a3 g7g6 g2g3 f7f6
;
a2a3 g7g6 g2g3 h7h6
;
a2a3 g7g6 g2g3 a7a5
;
a2a3 g7g6 g2g3 b7b5
;
a2a3 g7g6 g2g3 c7c5
;
a2a3 g7g6 g2g3 d7d5
;
a2a3 g7g6 g2g3 e7e5
;
a2a3 g7g6 g2g3 f7f5
;
a2a3 g7g6 g2g3 h7h5
;
a2a3 g7g6 h2h3 a7a6
;
a2a3 g7g6 h2h3 b7b6
;
a2a3 g7g6 h2h3 c7c6
;
a2a3 g7g6 h2h3 d7d6
;
a2a3 g7g6 h2h3 e7e6
;
a2a3 g7g6 h2h3 f7f6
;
a2a3 g7g6 h2h3 h7h6
;
a2a3 g7g6 h2h3 a7a5
;
a2a3 g7g6 h2h3 b7b5
;
a2a3 g7g6 h2h3 c7c5
;
a2a3 g7g6 h2h3 d7d5
;
a2a3 g7g6 h2h3 e7e5
;
a2a3 g7g6 h2h3 f7f5
;
a2a3 g7g6 h2h3 h7h5
;
a2a3 g7g6 b2b4 a7a6
;
a2a3 g7g6 b2b4 b7b6
;
a2a3 g7g6 b2b4 c7c6
;
a2a3 g7g6 b2b4 d7d6
;
a2a3 g7g6 b2b4 e7e6
;
a2a3 g7g6 b2b4 f7f6
;
a2a3 g7g6 b2b4 h7h6
;
a2a3 g7g6 b2b4 a7a5
;
a2a3 g7g6 b2b4 b7b5
;
a2a3 g7g6 b2b4 c7c5
;
a2a3 g7g6 b2b4 d7d5
;
a2a3 g7g6 b2b4 e7e5
;
a2a3 g7g6 b2b4 f7f5
;
a2a3 g7g6 b2b4 h7h5
;
a2a3 g7g6 c2c4 a7a6
;
a2a3 g7g6 c2c4 b7b6
;
a2a3 g7g6 c2c4 c7c6
;
a2a3 g7g6 c2c4 d7d6
;
a2a3 g7g6 c2c4 e7e6
;
a2a3 g7g6 c2c4 f7f6
;
a2a3 g7g6 c2c4 h7h6
;
a2a3 g7g6 c2c4 a7a5
;
a2a3 g7g6 c2c4 b7b5
;
a2a3 g7g6 c2c4 c7c5
;
a2a3 g7g6 c2c4 d7d5
;
a2a3 g7g6 c2c4 e7e5
;
a2a3 g7g6 c2c4 f7f5
;
a2a3 g7g6 c2c4 h7h5
;
a2a3 g7g6 d2d4 a7a6
;
a2a3 g7g6 d2d4 b7b6
;
a2a3 g7g6 d2d4 c7c6
;
a2a3 g7g6 d2d4 d7d6
;
a2a3 g7g6 d2d4 e7e6
;
a2a3 g7g6 d2d4 f7f6
;
a2a3 g7g6 d2d4 h7h6
;
a2a3 g7g6 d2d4 a7a5
;
a2a3 g7g6 d2d4 b7b5
;
a2a3 g7g6 d2d4 c7c5
;
a2a3 g7g6 d2d4 d7d5
;
a2a3 g7g6 d2d4 e7e5
;
a2a3 g7g6 d2d4 f7f5
;
a2a3 g7g6 d2d4 h7h5
;
a2a3 g7g6 e2e4 a7a6
;
a2a3 g7g6 e2e4 b7b6
;
a2a3 g7g6 e2e4 c7c6
;
a2a3 g7g6 e2e4 d7d6
;
a2a3 g7g6 e2e4 e7e6
;
a2a3 g7g6 e2e4 f7f6
;
a2a3 g7g6 e2e4 h7h6
;
a2a3 g7g6 e2e4 a7a5
;
a2a3 g7g6 e2e4 b7b5
;
a2a3 g7g6 e2e4 c7c5
;
a2a3 g7g6 e2e4 d7d5
;
a2a3 g7g6 e2e4 e7e5
;
a2a3 g7g6 e2e4 f7f5
;
a2a3 g7g6 e2e4 h7h5
;
a2a3 g7g6 f2f4 a7a6
;
a2a3 g7g6 f2f4 b7b6
;
a2a3 g7g6 f2f4 c7c6
;
a2a3 g7g6 f2f4 d7d6
;
a2a3 g7g6 f2f4 e7e6
;
a2a3 g7g6 f2f4 f7f6
;
a2a3 g7g6 f2f4 h7h6
;
a2a3 g7g6 f2f4 a7a5
;
a2a3 g7g6 f2f4 b7b5
;
a2a3 g7g6 f2f4 c7c5
;
a2a3 g7g6 f2f4 d7d5
;
a2a3 g7g6 f2f4 e7e5
;
a2a3 g7g6 f2f4 f7f5
;
a2a3 g7g6 f2f4 h7h5
;
a2a3 g7g6 g2g4 a7a6
;
a2a3 g7g6 g2g4 b7b6
;
a2a3 g7g6 g2g4 c7c6
;
a2a3 g7g6 g2g4 d7d6
;
a2a3 g7g6 g2g4 e7e6
;
a2a3 g7g6 g2g4 f7f6
;
a2a3 g7g6 g2g4 h7h6
;
a2a3 g7g6 g2g4 a7a5
;
a2a3 g7g6 g2g4 b7b5
;
a2a3 g7g6 g2g4 c7c5
;
a2a3 g7g6 g2g4 d7d5
;
a2a3 g7g6 g2g4 e7e5
;
a2a3 g7g6 g2g4 f7f5
;
a2a3 g7g6 g2g4 h7h5
;
a2a3 g7g6 h2h4 a7a6
;
a2a3 g7g6 h2h4 b7b6
;
a2a3 g7g6 h2h4 c7c6
;
a2a3 g7g6 h2h4 d7d6
;
a2a3 g7g6 h2h4 e7e6
;
a2a3 g7g6 h2h4 f7f6
;
a2a3 g7g6 h2h4 h7h6
;
a2a3 g7g6 h2h4 a7a5
;
a2a3 g7g6 h2h4 b7b5
;
a2a3 g7g6 h2h4 c7c5
;
a2a3 g7g6 h2h4 d7d5
;
a2a3 g7g6 h2h4 e7e5
;
a2a3 g7g6 h2h4 f7f5
;
a2a3 g7g6 h2h4 h7h5
;
a2a3 h7h6 b2b3 a7a6
;
a2a3 h7h6 b2b3 b7b6
;
a2a3 h7h6 b2b3 c7c6
;
a2a3 h7h6 b2b3 d7d6
;
a2a3 h7h6 b2b3 e7e6
;
a2a3 h7h6 b2b3 f7f6
;
a2a3 h7h6 b2b3 g7g6
;
a2a3 h7h6 b2b3 a7a5
;
a2a3 h7h6 b2b3 b7b5
;
a2a3 h7h6 b2b3 c7c5
;
a2a3 h7h6 b2b3 d7d5
;
a2a3 h7h6 b2b3 e7e5
;
a2a3 h7h6 b2b3 f7f5
;
a2a3 h7h6 b2b3 g7g5
;
a2a3 h7h6 c2c3 a7a6
;
a2a3 h7h6 c2c3 b7b6
;
a2a3 h7h6 c2c3 c7c6
;
a2a3 h7h6 c2c3 d7d6
;
a2a3 h7h6 c2c3 e7e6
;
a2a3 h7h6 c2c3 f7f6
;
a2a3 h7h6 c2c3 g7g6
;
a2a3 h7h6 c2c3 a7a5
;
a2a3 h7h6 c2c3 b7b5
;
a2a3 h7h6 c2c3 c7c5
;
a2a3 h7h6 c2c3 d7d5
;
a2a3 h7h6 c2c3 e7e5
;
a2a3 h7h6 c2c3 f7f5
;
a2a3 h7h6 c2c3 g7g5
;
a2a3 h7h6 d2d3 a7a6
;
a2a3 h7h6 d2d3 b7b6
;
a2a3 h7h6 d2d3 c7c6
;
a2a3 h7h6 d2d3 d7d6
;
a2a3 h7h6 d2d3 e7e6
;
a2a3 h7h6 d2d3 f7f6
;
a2a3 h7h6 d2d3 g7g6
;
a2a3 h7h6 d2d3 a7a5
;
a2a3 h7h6 d2d3 b7b5
;
a2a3 h7h6 d2d3 c7c5
;
a2a3 h7h6 d2d3 d7d5
;
a2a3 h7h6 d2d3 e7e5
;
a2a3 h7h6 d2d3 f7f5
;
a2a3 h7h6 d2d3 g7g5
;
a2a3 h7h6 e2e3 a7a6
;
a2a3 h7h6 e2e3 b7b6
;
a2a3 h7h6 e2e3 c7c6
;
a2a3 h7h6 e2e3 d7d6
;
a2a3 h7h6 e2e3 e7e6
;
a2a3 h7h6 e2e3 f7f6
;
a2a3 h7h6 e2e3 g7g6
;
a2a3 h7h6 e2e3 a7a5
;
a2a3 h7h6 e2e3 b7b5
;
a2a3 h7h6 e2e3 c7c5
;
a2a3 h7h6 e2e3 d7d5
;
a2a3 h7h6 e2e3 e7e5
;
a2a3 h7h6 e2e3 f7f5
;
a2a3 h7h6 e2e3 g7g5
;
a2a3 h7h6 f2f3 a7a6
;
a2a3 h7h6 f2f3 b7b6
;
a2a3 h7h6 f2f3 c7c6
;
a2a3 h7h6 f2f3 d7d6
;
a2a3 h7h6 f2f3 e7e6
;
a2a3 h7h6 f2f3 f7f6
;
a2a3 h7h6 f2f3 g7g6
;
a2a3 h7h6 f2f3 a7a5
;
a2a3 h7h6 f2f3 b7b5
;
a2a3 h7h6 f2f3 c7c5
;
a2a3 h7h6 f2f3 d7d5
;
a2a3 h7h6 f2f3 e7e5
;
a2a3 h7h6 f2f3 f7f5
;
a2a3 h7h6 f2f3 g7g5
;
a2a3 h7h6 g2g3 a7a6
;
a2a3 h7h6 g2g3 b7b6
;
a2a3 h7h6 g2g3 c7c6
;
a2a3 h7h6 g2g3 d7d6
;
a2a3 h7h6 g2g3 e7e6
;
a2a3 h7h6 g2g3 f7f6
;
a2a3 h7h6 g2g3 g7g6
;
a2a3 h7h6 g2g3 a7a5
;
a2a3 h7h6 g2g3 b7b5
;
a2a3 h7h6 g2g3 c7c5
;
a2a3 h7h6 g2g3 d7d5
;
a2a3 h7h6 g2g3 e7e5
;
a2a3 h7h6 g2g3 f7f5
;
a2a3 h7h6 g2g3 g7g5
;
a2a3 h7h6 h2h3 a7a6
;
a2a3 h7h6 h2h3 b7b6
;
a2a3 h7h6 h2h3 c7c6
;
a2a3 h7h6 h2h3 d7d6
;
a2a3 h7h6 h2h3 e7e6
;
a2a3 h7h6 h2h3 f7f6
;
a2a3 h7h6 h2h3 g7g6
;
a2a3 h7h6 h2h3 a7a5
;
a2a3 h7h6 h2h3 b7b5
;
a2a3 h7h6 h2h3 c7c5
;
a2a3 h7h6 h2h3 d7d5
;
a2a3 h7h6 h2h3 e7e5
;
a2a3 h7h6 h2h3 f7f5
;
a2a3 h7h6 h2h3 g7g5
;
a2a3 h7h6 b2b4 a7a6
;
a2a3 h7h6 b2b4 b7b6
;
a2a3 h7h6 b2b4 c7c6
;
a2a3 h7h6 b2b4 d7d6
;
a2a3 h7h6 b2b4 e7e6
;
a2a3 h7h6 b2b4 f7f6
;
a2a3 h7h6 b2b4 g7g6
;
a2a3 h7h6 b2b4 a7a5
;
a2a3 h7h6 b2b4 b7b5
;
a2a3 h7h6 b2b4 c7c5
;
a2a3 h7h6 b2b4 d7d5
;
a2a3 h7h6 b2b4 e7e5
;
a2a3 h7h6 b2b4 f7f5
;
a2a3 h7h6 b2b4 g7g5
;
a2a3 h7h6 c2c4 a7a6
;
a2a3 h7h6 c2c4 b7b6
;
a2a3 h7h6 c2c4 c7c6
;
a2a3 h7h6 c2c4 d7d6
;
a2a3 h7h6 c2c4 e7e6
;
a2a3 h7h6 c2c4 f7f6
;
a2a3 h7h6 c2c4 g7g6
;
a2a3 h7h6 c2c4 a7a5
;
a2a3 h7h6 c2c4 b7b5
;
a2a3 h7h6 c2c4 c7c5
;
a2a3 h7h6 c2c4 d7d5
;
a2a3 h7h6 c2c4 e7e5
;
a2a3 h7h6 c2c4 f7f5
;
a2a3 h7h6 c2c4 g7g5
;
a2a3 h7h6 d2d4 a7a6
;
a2a3 h7h6 d2d4 b7b6
;
a2a3 h7h6 d2d4 c7c6
;
a2a3 h7h6 d2d4 d7d6
;
a2a3 h7h6 d2d4 e7e6
;
a2a3 h7h6 d2d4 f7f6
;
a2a3 h7h6 d2d4 g7g6
;
a2a3 h7h6 d2d4 a7a5
;
a2a3 h7h6 d2d4 b7b5
;
a2a3 h7h6 d2d4 c7c5
;
a2a3 h7h6 d2d4 d7d5
;
a2a3 h7h6 d2d4 e7e5
;
a2a3 h7h6 d2d4 f7f5
;
a2a3 h7h6 d2d4 g7g5
;
a2a3 h7h6 e2e4 a7a6
;
a2a3 h7h6 e2e4 b7b6
;
a2a3 h7h6 e2e4 c7c6
;
a2a3 h7h6 e2e4 d7d6
;
a2a3 h7h6 e2e4 e7e6
;
a2a3 h7h6 e2e4 f7f6
;
a2a3 h7h6 e2e4 g7g6
;
a2a3 h7h6 e2e4 a7a5
;
a2a3 h7h6 e2e4 b7b5
;
a2a3 h7h6 e2e4 c7c5
;
a2a3 h7h6 e2e4 d7d5
;
a2a3 h7h6 e2e4 e7e5
;
a2a3 h7h6 e2e4 f7f5
;
a2a3 h7h6 e2e4 g7g5
;
a2a3 h7h6 f2f4 a7a6
;
a2a3 h7h6 f2f4 b7b6
;
a2a3 h7h6 f2f4 c7c6
;
a2a3 h7h6 f2f4 d7d6
;
a2a3 h7h6 f2f4 e7e6
;
a2a3 h7h6 f2f4 f7f6
;
a2a3 h7h6 f2f4 g7g6
;
a2a3 h7h6 f2f4 a7a5
;
a2a3 h7h6 f2f4 b7b5
;
a2a3 h7h6 f2f4 c7c5
;
a2a3 h7h6 f2f4 d7d5
;
a2a3 h7h6 f2f4 e7e5
;
a2a3 h7h6 f2f4 f7f5
;
a2a3 h7h6 f2f4 g7g5
;
a2a3 h7h6 g2g4 a7a6
;
a2a3 h7h6 g2g4 b7b6
;
a2a3 h7h6 g2g4 c7c6
;
a2a3 h7h6 g2g4 d7d6
;
a2a3 h7h6 g2g4 e7e6
;
a2a3 h7h6 g2g4 f7f6
;
a2a3 h7h6 g2g4 g7g6
;
a2a3 h7h6 g2g4 a7a5
;
a2a3 h7h6 g2g4 b7b5
;
a2a3 h7h6 g2g4 c7c5
;
a2a3 h7h6 g2g4 d7d5
;
a2a3 h7h6 g2g4 e7e5
;
a2a3 h7h6 g2g4 f7f5
;
a2a3 h7h6 g2g4 g7g5
;
a2a3 h7h6 h2h4 a7a6
;
a2a3 h7h6 h2h4 b7b6
;
a2a3 h7h6 h2h4 c7c6
;
a2a3 h7h6 h2h4 d7d6
;
a2a3 h7h6 h2h4 e7e6
;
a2a3 h7h6 h2h4 f7f6
;
a2a3 h7h6 h2h4 g7g6
;
a2a3 h7h6 h2h4 a7a5
;
a2a3 h7h6 h2h4 b7b5
;
a2a3 h7h6 h2h4 c7c5
;
a2a3 h7h6 h2h4 d7d5
;
a2a3 h7h6 h2h4 e7e5
;
a2a3 h7h6 h2h4 f7f5
;
a2a3 h7h6 h2h4 g7g5
;
a2a3 a7a5 b2b3 b7b6
;
a2a3 a7a5 b2b3 c7c6
;
a2a3 a7a5 b2b3 d7d6
;
a2a3 a7a5 b2b3 e7e6
;
a2a3 a7a5 b2b3 f7f6
;
a2a3 a7a5 b2b3 g7g6
;
a2a3 a7a5 b2b3 h7h6
;
a2a3 a7a5 b2b3 b7b5
;
a2a3 a7a5 b2b3 c7c5
;
a2a3 a7a5 b2b3 d7d5
;
a2a3 a7a5 b2b3 e7e5
;
a2a3 a7a5 b2b3 f7f5
;
a2a3 a7a5 b2b3 g7g5
;
a2a3 a7a5 b2b3 h7h5
;
a2a3 a7a5 c2c3 b7b6
;
a2a3 a7a5 c2c3 c7c6
;
a2a3 a7a5 c2c3 d7d6
;
a2a3 a7a5 c2c3 e7e6
;
a2a3 a7a5 c2c3 f7f6
;
a2a3 a7a5 c2c3 g7g6
;
a2a3 a7a5 c2c3 h7h6
;
a2a3 a7a5 c2c3 b7b5
;
a2a3 a7a5 c2c3 c7c5
;
a2a3 a7a5 c2c3 d7d5
;
a2a3 a7a5 c2c3 e7e5
;
a2a3 a7a5 c2c3 f7f5
;
a2a3 a7a5 c2c3 g7g5
;
a2a3 a7a5 c2c3 h7h5
;
a2a3 a7a5 d2d3 b7b6
;
a2a3 a7a5 d2d3 c7c6
;
a2a3 a7a5 d2d3 d7d6
;
a2a3 a7a5 d2d3 e7e6
;
a2a3 a7a5 d2d3 f7f6
;
a2a3 a7a5 d2d3 g7g6
;
a2a3 a7a5 d2d3 h7h6
;
a2a3 a7a5 d2d3 b7b5
;
a2a3 a7a5 d2d3 c7c5
;
a2a3 a7a5 d2d3 d7d5
;
a2a3 a7a5 d2d3 e7e5
;
a2a3 a7a5 d2d3 f7f5
;
a2a3 a7a5 d2d3 g7g5
;
a2a3 a7a5 d2d3 h7h5
;
a2a3 a7a5 e2e3 b7b6
;
a2a3 a7a5 e2e3 c7c6
;
a2a3 a7a5 e2e3 d7d6
;
a2a3 a7a5 e2e3 e7e6
;
a2a3 a7a5 e2e3 f7f6
;
a2a3 a7a5 e2e3 g7g6
;
a2a3 a7a5 e2e3 h7h6
;
a2a3 a7a5 e2e3 b7b5
;
a2a3 a7a5 e2e3 c7c5
;
a2a3 a7a5 e2e3 d7d5
;
a2a3 a7a5 e2e3 e7e5
;
a2a3 a7a5 e2e3 f7f5
;
a2a3 a7a5 e2e3 g7g5
;
a2a3 a7a5 e2e3 h7h5
;
a2a3 a7a5 f2f3 b7b6
;
a2a3 a7a5 f2f3 c7c6
;
a2a3 a7a5 f2f3 d7d6
;
a2a3 a7a5 f2f3 e7e6
;
a2a3 a7a5 f2f3 f7f6
;
a2a3 a7a5 f2f3 g7g6
;
a2a3 a7a5 f2f3 h7h6
;
a2a3 a7a5 f2f3 b7b5
;
a2a3 a7a5 f2f3 c7c5
;
a2a3 a7a5 f2f3 d7d5
;
a2a3 a7a5 f2f3 e7e5
;
a2a3 a7a5 f2f3 f7f5
;
a2a3 a7a5 f2f3 g7g5
;
a2a3 a7a5 f2f3 h7h5
;
a2a3 a7a5 g2g3 b7b6
;
a2a3 a7a5 g2g3 c7c6
;
a2a3 a7a5 g2g3 d7d6
;
a2a3 a7a5 g2g3 e7e6
;
a2a3 a7a5 g2g3 f7f6
;
a2a3 a7a5 g2g3 g7g6
;
a2a3 a7a5 g2g3 h7h6
;
a2a3 a7a5 g2g3 b7b5
;
a2a3 a7a5 g2g3 c7c5
;
a2a3 a7a5 g2g3 d7d5
;
a2a3 a7a5 g2g3 e7e5
;
a2a3 a7a5 g2g3 f7f5
;
a2a3 a7a5 g2g3 g7g5
;
a2a3 a7a5 g2g3 h7h5
;
a2a3 a7a5 h2h3 b7b6
;
a2a3 a7a5 h2h3 c7c6
;
a2a3 a7a5 h2h3 d7d6
;
a2a3 a7a5 h2h3 e7e6
;
a2a3 a7a5 h2h3 f7f6
;
a2a3 a7a5 h2h3 g7g6
;
a2a3 a7a5 h2h3 h7h6
;
a2a3 a7a5 h2h3 b7b5
;
a2a3 a7a5 h2h3 c7c5
;
a2a3 a7a5 h2h3 d7d5
;
a2a3 a7a5 h2h3 e7e5
;
a2a3 a7a5 h2h3 f7f5
;
a2a3 a7a5 h2h3 g7g5
;
a2a3 a7a5 h2h3 h7h5
;
a2a3 a7a5 b2b4 b7b6
;
a2a3 a7a5 b2b4 c7c6
;
a2a3 a7a5 b2b4 d7d6
;
a2a3 a7a5 b2b4 e7e6
;
a2a3 a7a5 b2b4 f7f6
;
a2a3 a7a5 b2b4 g7g6
;
a2a3 a7a5 b2b4 h7h6
;
a2a3 a7a5 b2b4 b7b5
;
a2a3 a7a5 b2b4 c7c5
;
a2a3 a7a5 b2b4 d7d5
;
a2a3 a7a5 b2b4 e7e5
;
a2a3 a7a5 b2b4 f7f5
;
a2a3 a7a5 b2b4 g7g5
;
a2a3 a7a5 b2b4 h7h5
;
a2a3 a7a5 c2c4 b7b6
;
a2a3 a7a5 c2c4 c7c6
;
a2a3 a7a5 c2c4 d7d6
;
a2a3 a7a5 c2c4 e7e6
;
a2a3 a7a5 c2c4 f7f6
;
a2a3 a7a5 c2c4 g7g6
;
a2a3 a7a5 c2c4 h7h6
;
a2a3 a7a5 c2c4 b7b5
;
a2a3 a7a5 c2c4 c7c5
;
a2a3 a7a5 c2c4 d7d5
;
a2a3 a7a5 c2c4 e7e5
;
a2a3 a7a5 c2c4 f7f5
;
a2a3 a7a5 c2c4 g7g5
;
a2a3 a7a5 c2c4 h7h5
;
a2a3 a7a5 d2d4 b7b6
;
a2a3 a7a5 d2d4 c7c6
;
a2a3 a7a5 d2d4 d7d6
;
a2a3 a7a5 d2d4 e7e6
;
a2a3 a7a5 d2d4 f7f6
;
a2a3 a7a5 d2d4 g7g6
;
a2a3 a7a5 d2d4 h7h6
;
a2a3 a7a5 d2d4 b7b5
;
a2a3 a7a5 d2d4 c7c5
;
a2a3 a7a5 d2d4 d7d5
;
a2a3 a7a5 d2d4 e7e5
;
a2a3 a7a5 d2d4 f7f5
;
a2a3 a7a5 d2d4 g7g5
;
a2a3 a7a5 d2d4 h7h5
;
a2a3 a7a5 e2e4 b7b6
;
a2a3 a7a5 e2e4 c7c6
;
a2a3 a7a5 e2e4 d7d6
;
a2a3 a7a5 e2e4 e7e6
;
a2a3 a7a5 e2e4 f7f6
;
a2a3 a7a5 e2e4 g7g6
;
a2a3 a7a5 e2e4 h7h6
;
a2a3 a7a5 e2e4 b7b5
;
a2a3 a7a5 e2e4 c7c5
;
a2a3 a7a5 e2e4 d7d5
;
a2a3 a7a5 e2e4 e7e5
;
a2a3 a7a5 e2e4 f7f5
;
a2a3 a7a5 e2e4 g7g5
;
a2a3 a7a5 e2e4 h7h5
;
a2a3 a7a5 f2f4 b7b6
;
a2a3 a7a5 f2f4 c7c6
;
a2a3 a7a5 f2f4 d7d6
;
a2a3 a7a5 f2f4 e7e6
;
a2a3 a7a5 f2f4 f7f6
;
a2a3 a7a5 f2f4 g7g6
;
a2a3 a7a5 f2f4 h7h6
;
a2a3 a7a5 f2f4 b7b5
;
a2a3 a7a5 f2f4 c7c5
;
a2a3 a7a5 f2f4 d7d5
;
a2a3 a7a5 f2f4 e7e5
;
a2a3 a7a5 f2f4 f7f5
;
a2a3 a7a5 f2f4 g7g5
;
a2a3 a7a5 f2f4 h7h5
;
a2a3 a7a5 g2g4 b7b6
;
a2a3 a7a5 g2g4 c7c6
;
a2a3 a7a5 g2g4 d7d6
;
a2a3 a7a5 g2g4 e7e6
;
a2a3 a7a5 g2g4 f7f6
;
a2a3 a7a5 g2g4 g7g6
;
a2a3 a7a5 g2g4 h7h6
;
a2a3 a7a5 g2g4 b7b5
;
a2a3 a7a5 g2g4 c7c5
;
a2a3 a7a5 g2g4 d7d5
;
a2a3 a7a5 g2g4 e7e5
;
a2a3 a7a5 g2g4 f7f5
;
a2a3 a7a5 g2g4 g7g5
;
a2a3 a7a5 g2g4 h7h5
;
a2a3 a7a5 h2h4 b7b6
;
a2a3 a7a5 h2h4 c7c6
;
a2a3 a7a5 h2h4 d7d6
;
a2a3 a7a5 h2h4 e7e6
;
a2a3 a7a5 h2h4 f7f6
;
a2a3 a7a5 h2h4 g7g6
;
a2a3 a7a5 h2h4 h7h6
;
a2a3 a7a5 h2h4 b7b5
;
a2a3 a7a5 h2h4 c7c5
;
a2a3 a7a5 h2h4 d7d5
;
a2a3 a7a5 h2h4 e7e5
;
a2a3 a7a5 h2h4 f7f5
;
a2a3 a7a5 h2h4 g7g5
;
a2a3 a7a5 h2h4 h7h5
;
a2a3 b7b5 b2b3 a7a6
;
a2a3 b7b5 b2b3 c7c6
;
a2a3 b7b5 b2b3 d7d6
;
a2a3 b7b5 b2b3 e7e6
;
a2a3 b7b5 b2b3 f7f6
;
a2a3 b7b5 b2b3 g7g6
;
a2a3 b7b5 b2b3 h7h6
;
a2a3 b7b5 b2b3 a7a5
;
a2a3 b7b5 b2b3 c7c5
;
a2a3 b7b5 b2b3 d7d5
;
a2a3 b7b5 b2b3 e7e5
;
a2a3 b7b5 b2b3 f7f5
;
a2a3 b7b5 b2b3 g7g5
;
a2a3 b7b5 b2b3 h7h5
;
a2a3 b7b5 c2c3 a7a6
;
a2a3 b7b5 c2c3 c7c6
;
a2a3 b7b5 c2c3 d7d6
;
a2a3 b7b5 c2c3 e7e6
;
a2a3 b7b5 c2c3 f7f6
;
a2a3 b7b5 c2c3 g7g6
;
a2a3 b7b5 c2c3 h7h6
;
a2a3 b7b5 c2c3 a7a5
;
a2a3 b7b5 c2c3 c7c5
;
a2a3 b7b5 c2c3 d7d5
;
a2a3 b7b5 c2c3 e7e5
;
a2a3 b7b5 c2c3 f7f5
;
a2a3 b7b5 c2c3 g7g5
;
a2a3 b7b5 c2c3 h7h5
;
a2a3 b7b5 d2d3 a7a6
;
a2a3 b7b5 d2d3 c7c6
;
a2a3 b7b5 d2d3 d7d6
;
a2a3 b7b5 d2d3 e7e6
;
a2a3 b7b5 d2d3 f7f6
;
a2a3 b7b5 d2d3 g7g6
;
a2a3 b7b5 d2d3 h7h6
;
a2a3 b7b5 d2d3 a7a5
;
a2a3 b7b5 d2d3 c7c5
;
a2a3 b7b5 d2d3 d7d5
;
a2a3 b7b5 d2d3 e7e5
;
a2a3 b7b5 d2d3 f7f5
;
a2a3 b7b5 d2d3 g7g5
;
a2a3 b7b5 d2d3 h7h5
;
a2a3 b7b5 e2e3 a7a6
;
a2a3 b7b5 e2e3 c7c6
;
a2a3 b7b5 e2e3 d7d6
;
a2a3 b7b5 e2e3 e7e6
;
a2a3 b7b5 e2e3 f7f6
;
a2a3 b7b5 e2e3 g7g6
;
a2a3 b7b5 e2e3 h7h6
;
a2a3 b7b5 e2e3 a7a5
;
a2a3 b7b5 e2e3 c7c5
;
a2a3 b7b5 e2e3 d7d5
;
a2a3 b7b5 e2e3 e7e5
;
a2a3 b7b5 e2e3 f7f5
;
a2a3 b7b5 e2e3 g7g5
;
a2a3 b7b5 e2e3 h7h5
;
a2a3 b7b5 f2f3 a7a6
;
a2a3 b7b5 f2f3 c7c6
;
a2a3 b7b5 f2f3 d7d6
;
a2a3 b7b5 f2f3 e7e6
;
a2a3 b7b5 f2f3 f7f6
;
a2a3 b7b5 f2f3 g7g6
;
a2a3 b7b5 f2f3 h7h6
;
a2a3 b7b5 f2f3 a7a5
;
a2a3 b7b5 f2f3 c7c5
;
a2a3 b7b5 f2f3 d7d5
;
a2a3 b7b5 f2f3 e7e5
;
a2a3 b7b5 f2f3 f7f5
;
a2a3 b7b5 f2f3 g7g5
;
a2a3 b7b5 f2f3 h7h5
;
a2a3 b7b5 g2g3 a7a6
;
a2a3 b7b5 g2g3 c7c6
;
a2a3 b7b5 g2g3 d7d6
;
a2a3 b7b5 g2g3 e7e6
;
a2a3 b7b5 g2g3 f7f6
;
a2a3 b7b5 g2g3 g7g6
;
a2a3 b7b5 g2g3 h7h6
;
a2a3 b7b5 g2g3 a7a5
;
a2a3 b7b5 g2g3 c7c5
;
a2a3 b7b5 g2g3 d7d5
;
a2a3 b7b5 g2g3 e7e5
;
a2a3 b7b5 g2g3 f7f5
;
a2a3 b7b5 g2g3 g7g5
;
a2a3 b7b5 g2g3 h7h5
;
a2a3 b7b5 h2h3 a7a6
;
a2a3 b7b5 h2h3 c7c6
;
a2a3 b7b5 h2h3 d7d6
;
a2a3 b7b5 h2h3 e7e6
;
a2a3 b7b5 h2h3 f7f6
;
a2a3 b7b5 h2h3 g7g6
;
a2a3 b7b5 h2h3 h7h6
;
a2a3 b7b5 h2h3 a7a5
;
a2a3 b7b5 h2h3 c7c5
;
a2a3 b7b5 h2h3 d7d5
;
a2a3 b7b5 h2h3 e7e5
;
a2a3 b7b5 h2h3 f7f5
;
a2a3 b7b5 h2h3 g7g5
;
a2a3 b7b5 h2h3 h7h5
;
a2a3 b7b5 b2b4 a7a6
;
a2a3 b7b5 b2b4 c7c6
;
a2a3 b7b5 b2b4 d7d6
;
a2a3 b7b5 b2b4 e7e6
;
a2a3 b7b5 b2b4 f7f6
;
a2a3 b7b5 b2b4 g7g6
;
a2a3 b7b5 b2b4 h7h6
;
a2a3 b7b5 b2b4 a7a5
;
a2a3 b7b5 b2b4 c7c5
;
a2a3 b7b5 b2b4 d7d5
;
a2a3 b7b5 b2b4 e7e5
;
a2a3 b7b5 b2b4 f7f5
;
a2a3 b7b5 b2b4 g7g5
;
a2a3 b7b5 b2b4 h7h5
;
a2a3 b7b5 c2c4 a7a6
;
a2a3 b7b5 c2c4 c7c6
;
a2a3 b7b5 c2c4 d7d6
;
a2a3 b7b5 c2c4 e7e6
;
a2a3 b7b5 c2c4 f7f6
;
a2a3 b7b5 c2c4 g7g6
;
a2a3 b7b5 c2c4 h7h6
;
a2a3 b7b5 c2c4 a7a5
;
a2a3 b7b5 c2c4 c7c5
;
a2a3 b7b5 c2c4 d7d5
;
a2a3 b7b5 c2c4 e7e5
;
a2a3 b7b5 c2c4 f7f5
;
a2a3 b7b5 c2c4 g7g5
;
a2a3 b7b5 c2c4 h7h5
;
a2a3 b7b5 d2d4 a7a6
;
a2a3 b7b5 d2d4 c7c6
;
a2a3 b7b5 d2d4 d7d6
;
a2a3 b7b5 d2d4 e7e6
;
a2a3 b7b5 d2d4 f7f6
;
a2a3 b7b5 d2d4 g7g6
;
a2a3 b7b5 d2d4 h7h6
;
a2a3 b7b5 d2d4 a7a5
;
a2a3 b7b5 d2d4 c7c5
;
a2a3 b7b5 d2d4 d7d5
;
a2a3 b7b5 d2d4 e7e5
;
a2a3 b7b5 d2d4 f7f5
;
a2a3 b7b5 d2d4 g7g5
;
a2a3 b7b5 d2d4 h7h5
;
a2a3 b7b5 e2e4 a7a6
;
a2a3 b7b5 e2e4 c7c6
;
a2a3 b7b5 e2e4 d7d6
;
a2a3 b7b5 e2e4 e7e6
;
a2a3 b7b5 e2e4 f7f6
;
a2a3 b7b5 e2e4 g7g6
;
a2a3 b7b5 e2e4 h7h6
;
a2a3 b7b5 e2e4 a7a5
;
a2a3 b7b5 e2e4 c7c5
;
a2a3 b7b5 e2e4 d7d5
;
a2a3 b7b5 e2e4 e7e5
;
a2a3 b7b5 e2e4 f7f5
;
a2a3 b7b5 e2e4 g7g5
;
a2a3 b7b5 e2e4 h7h5
;
a2a3 b7b5 f2f4 a7a6
;
a2a3 b7b5 f2f4 c7c6
;
a2a3 b7b5 f2f4 d7d6
;
a2a3 b7b5 f2f4 e7e6
;
a2a3 b7b5 f2f4 f7f6
;
a2a3 b7b5 f2f4 g7g6
;
a2a3 b7b5 f2f4 h7h6
;
a2a3 b7b5 f2f4 a7a5
;
a2a3 b7b5 f2f4 c7c5
;
a2a3 b7b5 f2f4 d7d5
;
a2a3 b7b5 f2f4 e7e5
;
a2a3 b7b5 f2f4 f7f5
;
a2a3 b7b5 f2f4 g7g5
;
a2a3 b7b5 f2f4 h7h5
;
a2a3 b7b5 g2g4 a7a6
;
a2a3 b7b5 g2g4 c7c6
;
a2a3 b7b5 g2g4 d7d6
;
a2a3 b7b5 g2g4 e7e6
;
a2a3 b7b5 g2g4 f7f6
;
a2a3 b7b5 g2g4 g7g6
;
a2a3 b7b5 g2g4 h7h6
;
a2a3 b7b5 g2g4 a7a5
;
a2a3 b7b5 g2g4 c7c5
;
a2a3 b7b5 g2g4 d7d5
;
a2a3 b7b5 g2g4 e7e5
;
a2a3 b7b5 g2g4 f7f5
;
a2a3 b7b5 g2g4 g7g5
;
a2a3 b7b5 g2g4 h7h5
;
a2a3 b7b5 h2h4 a7a6
;
a2a3 b7b5 h2h4 c7c6
;
a2a3 b7b5 h2h4 d7d6
;
a2a3 b7b5 h2h4 e7e6
;
a2a3 b7b5 h2h4 f7f6
;
a2a3 b7b5 h2h4 g7g6
;
a2a3 b7b5 h2h4 h7h6
;
a2a3 b7b5 h2h4 a7a5
;
a2a3 b7b5 h2h4 c7c5
;
a2a3 b7b5 h2h4 d7d5
;
a2a3 b7b5 h2h4 e7e5
;
a2a3 b7b5 h2h4 f7f5
;
a2a3 b7b5 h2h4 g7g5
;
a2a3 b7b5 h2h4 h7h5
;
a2a3 c7c5 b2b3 a7a6
;
a2a3 c7c5 b2b3 b7b6
;
a2a3 c7c5 b2b3 d7d6
;
a2a3 c7c5 b2b3 e7e6
;
a2a3 c7c5 b2b3 f7f6
;
a2a3 c7c5 b2b3 g7g6
;
a2a3 c7c5 b2b3 h7h6
;
a2a3 c7c5 b2b3 a7a5
;
a2a3 c7c5 b2b3 b7b5
;
a2a3 c7c5 b2b3 d7d5
;
a2a3 c7c5 b2b3 e7e5
;
a2a3 c7c5 b2b3 f7f5
;
a2a3 c7c5 b2b3 g7g5
;
a2a3 c7c5 b2b3 h7h5
;
a2a3 c7c5 c2c3 a7a6
;
a2a3 c7c5 c2c3 b7b6
;
a2a3 c7c5 c2c3 d7d6
;
a2a3 c7c5 c2c3 e7e6
;
a2a3 c7c5 c2c3 f7f6
;
a2a3 c7c5 c2c3 g7g6
;
a2a3 c7c5 c2c3 h7h6
;
a2a3 c7c5 c2c3 a7a5
;
a2a3 c7c5 c2c3 b7b5
;
a2a3 c7c5 c2c3 d7d5
;
a2a3 c7c5 c2c3 e7e5
;
a2a3 c7c5 c2c3 f7f5
;
a2a3 c7c5 c2c3 g7g5
;
a2a3 c7c5 c2c3 h7h5
;
a2a3 c7c5 d2d3 a7a6
;
a2a3 c7c5 d2d3 b7b6
;
a2a3 c7c5 d2d3 d7d6
;
a2a3 c7c5 d2d3 e7e6
;
a2a3 c7c5 d2d3 f7f6
;
a2a3 c7c5 d2d3 g7g6
;
a2a3 c7c5 d2d3 h7h6
;
a2a3 c7c5 d2d3 a7a5
;
a2a3 c7c5 d2d3 b7b5
;
a2a3 c7c5 d2d3 d7d5
;
a2a3 c7c5 d2d3 e7e5
;
a2a3 c7c5 d2d3 f7f5
;
a2a3 c7c5 d2d3 g7g5
;
a2a3 c7c5 d2d3 h7h5
;
a2a3 c7c5 e2e3 a7a6
;
a2a3 c7c5 e2e3 b7b6
;
a2a3 c7c5 e2e3 d7d6
;
a2a3 c7c5 e2e3 e7e6
;
a2a3 c7c5 e2e3 f7f6
;
a2a3 c7c5 e2e3 g7g6
;
a2a3 c7c5 e2e3 h7h6
;
a2a3 c7c5 e2e3 a7a5
;
a2a3 c7c5 e2e3 b7b5
;
a2a3 c7c5 e2e3 d7d5
;
a2a3 c7c5 e2e3 e7e5
;
a2a3 c7c5 e2e3 f7f5
;
a2a3 c7c5 e2e3 g7g5
;
a2a3 c7c5 e2e3 h7h5
;
a2a3 c7c5 f2f3 a7a6
;
a2a3 c7c5 f2f3 b7b6
;
a2a3 c7c5 f2f3 d7d6
;
a2a3 c7c5 f2f3 e7e6
;
a2a3 c7c5 f2f3 f7f6
;
a2a3 c7c5 f2f3 g7g6
;
a2a3 c7c5 f2f3 h7h6
;
a2a3 c7c5 f2f3 a7a5
;
a2a3 c7c5 f2f3 b7b5
;
a2a3 c7c5 f2f3 d7d5
;
a2a3 c7c5 f2f3 e7e5
;
a2a3 c7c5 f2f3 f7f5
;
a2a3 c7c5 f2f3 g7g5
;
a2a3 c7c5 f2f3 h7h5
;
a2a3 c7c5 g2g3 a7a6
;
a2a3 c7c5 g2g3 b7b6
;
a2a3 c7c5 g2g3 d7d6
;
a2a3 c7c5 g2g3 e7e6
;
a2a3 c7c5 g2g3 f7f6
;
a2a3 c7c5 g2g3 g7g6
;
a2a3 c7c5 g2g3 h7h6
;
a2a3 c7c5 g2g3 a7a5
;
a2a3 c7c5 g2g3 b7b5
;
a2a3 c7c5 g2g3 d7d5
;
a2a3 c7c5 g2g3 e7e5
;
a2a3 c7c5 g2g3 f7f5
;
a2a3 c7c5 g2g3 g7g5
;
a2a3 c7c5 g2g3 h7h5
;
a2a3 c7c5 h2h3 a7a6
;
a2a3 c7c5 h2h3 b7b6
;
a2a3 c7c5 h2h3 d7d6
;
a2a3 c7c5 h2h3 e7e6
;
a2a3 c7c5 h2h3 f7f6
;
a2a3 c7c5 h2h3 g7g6
;
a2a3 c7c5 h2h3 h7h6
;
a2a3 c7c5 h2h3 a7a5
;
a2a3 c7c5 h2h3 b7b5
;
a2a3 c7c5 h2h3 d7d5
;
a2a3 c7c5 h2h3 e7e5
;
a2a3 c7c5 h2h3 f7f5
;
a2a3 c7c5 h2h3 g7g5
;
a2a3 c7c5 h2h3 h7h5
;
a2a3 c7c5 b2b4 a7a6
;
a2a3 c7c5 b2b4 b7b6
;
a2a3 c7c5 b2b4 d7d6
;
a2a3 c7c5 b2b4 e7e6
;
a2a3 c7c5 b2b4 f7f6
;
a2a3 c7c5 b2b4 g7g6
;
a2a3 c7c5 b2b4 h7h6
;
a2a3 c7c5 b2b4 a7a5
;
a2a3 c7c5 b2b4 b7b5
;
a2a3 c7c5 b2b4 d7d5
;
a2a3 c7c5 b2b4 e7e5
;
a2a3 c7c5 b2b4 f7f5
;
a2a3 c7c5 b2b4 g7g5
;
a2a3 c7c5 b2b4 h7h5
;
a2a3 c7c5 c2c4 a7a6
;
a2a3 c7c5 c2c4 b7b6
;
a2a3 c7c5 c2c4 d7d6
;
a2a3 c7c5 c2c4 e7e6
;
a2a3 c7c5 c2c4 f7f6
;
a2a3 c7c5 c2c4 g7g6
;
a2a3 c7c5 c2c4 h7h6
;
a2a3 c7c5 c2c4 a7a5
;
a2a3 c7c5 c2c4 b7b5
;
a2a3 c7c5 c2c4 d7d5
;
a2a3 c7c5 c2c4 e7e5
;
a2a3 c7c5 c2c4 f7f5
;
a2a3 c7c5 c2c4 g7g5
;
a2a3 c7c5 c2c4 h7h5
;
a2a3 c7c5 d2d4 a7a6
;
a2a3 c7c5 d2d4 b7b6
;
a2a3 c7c5 d2d4 d7d6
;
a2a3 c7c5 d2d4 e7e6
;
a2a3 c7c5 d2d4 f7f6
;
a2a3 c7c5 d2d4 g7g6
;
a2a3 c7c5 d2d4 h7h6
;
a2a3 c7c5 d2d4 a7a5
;
a2a3 c7c5 d2d4 b7b5
;
a2a3 c7c5 d2d4 d7d5
;
a2a3 c7c5 d2d4 e7e5
;
a2a3 c7c5 d2d4 f7f5
;
a2a3 c7c5 d2d4 g7g5
;
a2a3 c7c5 d2d4 h7h5
;
a2a3 c7c5 e2e4 a7a6
;
a2a3 c7c5 e2e4 b7b6
;
a2a3 c7c5 e2e4 d7d6
;
a2a3 c7c5 e2e4 e7e6
;
a2a3 c7c5 e2e4 f7f6
;
a2a3 c7c5 e2e4 g7g6
;
a2a3 c7c5 e2e4 h7h6
;
a2a3 c7c5 e2e4 a7a5
;
a2a3 c7c5 e2e4 b7b5
;
a2a3 c7c5 e2e4 d7d5
;
a2a3 c7c5 e2e4 e7e5
;
a2a3 c7c5 e2e4 f7f5
;
a2a3 c7c5 e2e4 g7g5
;
a2a3 c7c5 e2e4 h7h5
;
a2a3 c7c5 f2f4 a7a6
;
a2a3 c7c5 f2f4 b7b6
;
a2a3 c7c5 f2f4 d7d6
;
a2a3 c7c5 f2f4 e7e6
;
a2a3 c7c5 f2f4 f7f6
;
a2a3 c7c5 f2f4 g7g6
;
a2a3 c7c5 f2f4 h7h6
;
a2a3 c7c5 f2f4 a7a5
;
a2a3 c7c5 f2f4 b7b5
;
a2a3 c7c5 f2f4 d7d5
;
a2a3 c7c5 f2f4 e7e5
;
a2a3 c7c5 f2f4 f7f5
;
a2a3 c7c5 f2f4 g7g5
;
a2a3 c7c5 f2f4 h7h5
;
a2a3 c7c5 g2g4 a7a6
;
a2a3 c7c5 g2g4 b7b6
;
a2a3 c7c5 g2g4 d7d6
;
a2a3 c7c5 g2g4 e7e6
;
a2a3 c7c5 g2g4 f7f6
;
a2a3 c7c5 g2g4 g7g6
;
a2a3 c7c5 g2g4 h7h6
;
a2a3 c7c5 g2g4 a7a5
;
a2a3 c7c5 g2g4 b7b5
;
a2a3 c7c5 g2g4 d7d5
;
a2a3 c7c5 g2g4 e7e5
;
a2a3 c7c5 g2g4 f7f5
;
a2a3 c7c5 g2g4 g7g5
;
a2a3 c7c5 g2g4 h7h5
;
a2a3 c7c5 h2h4 a7a6
;
a2a3 c7c5 h2h4 b7b6
;
a2a3 c7c5 h2h4 d7d6
;
a2a3 c7c5 h2h4 e7e6
;
a2a3 c7c5 h2h4 f7f6
;
a2a3 c7c5 h2h4 g7g6
;
a2a3 c7c5 h2h4 h7h6
;
a2a3 c7c5 h2h4 a7a5
;
a2a3 c7c5 h2h4 b7b5
;
a2a3 c7c5 h2h4 d7d5
;
a2a3 c7c5 h2h4 e7e5
;
a2a3 c7c5 h2h4 f7f5
;
a2a3 c7c5 h2h4 g7g5
;
a2a3 c7c5 h2h4 h7h5
;
a2a3 d7d5 b2b3 a7a6
;
a2a3 d7d5 b2b3 b7b6
;
a2a3 d7d5 b2b3 c7c6
;
a2a3 d7d5 b2b3 e7e6
;
a2a3 d7d5 b2b3 f7f6
;
a2a3 d7d5 b2b3 g7g6
;
a2a3 d7d5 b2b3 h7h6
;
a2a3 d7d5 b2b3 a7a5
;
a2a3 d7d5 b2b3 b7b5
;
a2a3 d7d5 b2b3 c7c5
;
a2a3 d7d5 b2b3 e7e5
;
a2a3 d7d5 b2b3 f7f5
;
a2a3 d7d5 b2b3 g7g5
;
a2a3 d7d5 b2b3 h7h5
;
a2a3 d7d5 c2c3 a7a6
;
a2a3 d7d5 c2c3 b7b6
;
a2a3 d7d5 c2c3 c7c6
;
a2a3 d7d5 c2c3 e7e6
;
a2a3 d7d5 c2c3 f7f6
;
a2a3 d7d5 c2c3 g7g6
;
a2a3 d7d5 c2c3 h7h6
;
a2a3 d7d5 c2c3 a7a5
;
a2a3 d7d5 c2c3 b7b5
;
a2a3 d7d5 c2c3 c7c5
;
a2a3 d7d5 c2c3 e7e5
;
a2a3 d7d5 c2c3 f7f5
;
a2a3 d7d5 c2c3 g7g5
;
a2a3 d7d5 c2c3 h7h5
;
a2a3 d7d5 d2d3 a7a6
;
a2a3 d7d5 d2d3 b7b6
;
a2a3 d7d5 d2d3 c7c6
;
a2a3 d7d5 d2d3 e7e6
;
a2a3 d7d5 d2d3 f7f6
;
a2a3 d7d5 d2d3 g7g6
;
a2a3 d7d5 d2d3 h7h6
;
a2a3 d7d5 d2d3 a7a5
;
a2a3 d7d5 d2d3 b7b5
;
a2a3 d7d5 d2d3 c7c5
;
a2a3 d7d5 d2d3 e7e5
;
a2a3 d7d5 d2d3 f7f5
;
a2a3 d7d5 d2d3 g7g5
;
a2a3 d7d5 d2d3 h7h5
;
a2a3 d7d5 e2e3 a7a6
;
a2a3 d7d5 e2e3 b7b6
;
a2a3 d7d5 e2e3 c7c6
;
a2a3 d7d5 e2e3 e7e6
;
a2a3 d7d5 e2e3 f7f6
;
a2a3 d7d5 e2e3 g7g6
;
a2a3 d7d5 e2e3 h7h6
;
a2a3 d7d5 e2e3 a7a5
;
a2a3 d7d5 e2e3 b7b5
;
a2a3 d7d5 e2e3 c7c5
;
a2a3 d7d5 e2e3 e7e5
;
a2a3 d7d5 e2e3 f7f5
;
a2a3 d7d5 e2e3 g7g5
;
a2a3 d7d5 e2e3 h7h5
;
a2a3 d7d5 f2f3 a7a6
;
a2a3 d7d5 f2f3 b7b6
;
a2a3 d7d5 f2f3 c7c6
;
a2a3 d7d5 f2f3 e7e6
;
a2a3 d7d5 f2f3 f7f6
;
a2a3 d7d5 f2f3 g7g6
;
a2a3 d7d5 f2f3 h7h6
;
a2a3 d7d5 f2f3 a7a5
;
a2a3 d7d5 f2f3 b7b5
;
a2a3 d7d5 f2f3 c7c5
;
a2a3 d7d5 f2f3 e7e5
;
a2a3 d7d5 f2f3 f7f5
;
a2a3 d7d5 f2f3 g7g5
;
a2a3 d7d5 f2f3 h7h5
;
a2a3 d7d5 g2g3 a7a6
;
a2a3 d7d5 g2g3 b7b6
;
a2a3 d7d5 g2g3 c7c6
;
a2a3 d7d5 g2g3 e7e6
;
a2a3 d7d5 g2g3 f7f6
;
a2a3 d7d5 g2g3 g7g6
;
a2a3 d7d5 g2g3 h7h6
;
a2a3 d7d5 g2g3 a7a5
;
a2a3 d7d5 g2g3 b7b5
;
a2a3 d7d5 g2g3 c7c5
;
a2a3 d7d5 g2g3 e7e5
;
a2a3 d7d5 g2g3 f7f5
;
a2a3 d7d5 g2g3 g7g5
;
a2a3 d7d5 g2g3 h7h5
;
a2a3 d7d5 h2h3 a7a6
;
a2a3 d7d5 h2h3 b7b6
;
a2a3 d7d5 h2h3 c7c6
;
a2a3 d7d5 h2h3 e7e6
;
a2a3 d7d5 h2h3 f7f6
;
a2a3 d7d5 h2h3 g7g6
;
a2a3 d7d5 h2h3 h7h6
;
a2a3 d7d5 h2h3 a7a5
;
a2a3 d7d5 h2h3 b7b5
;
a2a3 d7d5 h2h3 c7c5
;
a2a3 d7d5 h2h3 e7e5
;
a2a3 d7d5 h2h3 f7f5
;
a2a3 d7d5 h2h3 g7g5
;
a2a3 d7d5 h2h3 h7h5
;
a2a3 d7d5 b2b4 a7a6
;
a2a3 d7d5 b2b4 b7b6
;
a2a3 d7d5 b2b4 c7c6
;
a2a3 d7d5 b2b4 e7e6
;
a2a3 d7d5 b2b4 f7f6
;
a2a3 d7d5 b2b4 g7g6
;
a2a3 d7d5 b2b4 h7h6
;
a2a3 d7d5 b2b4 a7a5
;
a2a3 d7d5 b2b4 b7b5
;
a2a3 d7d5 b2b4 c7c5
;
a2a3 d7d5 b2b4 e7e5
;
a2a3 d7d5 b2b4 f7f5
;
a2a3 d7d5 b2b4 g7g5
;
a2a3 d7d5 b2b4 h7h5
;
a2a3 d7d5 c2c4 a7a6
;
a2a3 d7d5 c2c4 b7b6
;
a2a3 d7d5 c2c4 c7c6
;
a2a3 d7d5 c2c4 e7e6
;
a2a3 d7d5 c2c4 f7f6
;
a2a3 d7d5 c2c4 g7g6
;
a2a3 d7d5 c2c4 h7h6
;
a2a3 d7d5 c2c4 a7a5
;
a2a3 d7d5 c2c4 b7b5
;
a2a3 d7d5 c2c4 c7c5
;
a2a3 d7d5 c2c4 e7e5
;
a2a3 d7d5 c2c4 f7f5
;
a2a3 d7d5 c2c4 g7g5
;
a2a3 d7d5 c2c4 h7h5
;
a2a3 d7d5 d2d4 a7a6
;
a2a3 d7d5 d2d4 b7b6
;
a2a3 d7d5 d2d4 c7c6
;
a2a3 d7d5 d2d4 e7e6
;
a2a3 d7d5 d2d4 f7f6
;
a2a3 d7d5 d2d4 g7g6
;
a2a3 d7d5 d2d4 h7h6
;
a2a3 d7d5 d2d4 a7a5
;
a2a3 d7d5 d2d4 b7b5
;
a2a3 d7d5 d2d4 c7c5
;
a2a3 d7d5 d2d4 e7e5
;
a2a3 d7d5 d2d4 f7f5
;
a2a3 d7d5 d2d4 g7g5
;
a2a3 d7d5 d2d4 h7h5
;
a2a3 d7d5 e2e4 a7a6
;
a2a3 d7d5 e2e4 b7b6
;
a2a3 d7d5 e2e4 c7c6
;
a2a3 d7d5 e2e4 e7e6
;
a2a3 d7d5 e2e4 f7f6
;
a2a3 d7d5 e2e4 g7g6
;
a2a3 d7d5 e2e4 h7h6
;
a2a3 d7d5 e2e4 a7a5
;
a2a3 d7d5 e2e4 b7b5
;
a2a3 d7d5 e2e4 c7c5
;
a2a3 d7d5 e2e4 e7e5
;
a2a3 d7d5 e2e4 f7f5
;
a2a3 d7d5 e2e4 g7g5
;
a2a3 d7d5 e2e4 h7h5
;
a2a3 d7d5 f2f4 a7a6
;
a2a3 d7d5 f2f4 b7b6
;
a2a3 d7d5 f2f4 c7c6
;
a2a3 d7d5 f2f4 e7e6
;
a2a3 d7d5 f2f4 f7f6
;
a2a3 d7d5 f2f4 g7g6
;
a2a3 d7d5 f2f4 h7h6
;
a2a3 d7d5 f2f4 a7a5
;
a2a3 d7d5 f2f4 b7b5
;
a2a3 d7d5 f2f4 c7c5
;
a2a3 d7d5 f2f4 e7e5
;
a2a3 d7d5 f2f4 f7f5
;
a2a3 d7d5 f2f4 g7g5
;
a2a3 d7d5 f2f4 h7h5
;
a2a3 d7d5 g2g4 a7a6
;
a2a3 d7d5 g2g4 b7b6
;
a2a3 d7d5 g2g4 c7c6
;
a2a3 d7d5 g2g4 e7e6
;
a2a3 d7d5 g2g4 f7f6
;
a2a3 d7d5 g2g4 g7g6
;
a2a3 d7d5 g2g4 h7h6
;
a2a3 d7d5 g2g4 a7a5
;
a2a3 d7d5 g2g4 b7b5
;
a2a3 d7d5 g2g4 c7c5
;
a2a3 d7d5 g2g4 e7e5
;
a2a3 d7d5 g2g4 f7f5
;
a2a3 d7d5 g2g4 g7g5
;
a2a3 d7d5 g2g4 h7h5
;
a2a3 d7d5 h2h4 a7a6
;
a2a3 d7d5 h2h4 b7b6
;
a2a3 d7d5 h2h4 c7c6
;
a2a3 d7d5 h2h4 e7e6
;
a2a3 d7d5 h2h4 f7f6
;
a2a3 d7d5 h2h4 g7g6
;
a2a3 d7d5 h2h4 h7h6
;
a2a3 d7d5 h2h4 a7a5
;
a2a3 d7d5 h2h4 b7b5
;
a2a3 d7d5 h2h4 c7c5
;
a2a3 d7d5 h2h4 e7e5
;
a2a3 d7d5 h2h4 f7f5
;
a2a3 d7d5 h2h4 g7g5
;
a2a3 d7d5 h2h4 h7h5
;
a2a3 e7e5 b2b3 a7a6
;
a2a3 e7e5 b2b3 b7b6
;
a2a3 e7e5 b2b3 c7c6
;
a2a3 e7e5 b2b3 d7d6
;
a2a3 e7e5 b2b3 f7f6
;
a2a3 e7e5 b2b3 g7g6
;
a2a3 e7e5 b2b3 h7h6
;
a2a3 e7e5 b2b3 a7a5
;
a2a3 e7e5 b2b3 b7b5
;
a2a3 e7e5 b2b3 c7c5
;
a2a3 e7e5 b2b3 d7d5
;
a2a3 e7e5 b2b3 f7f5
;
a2a3 e7e5 b2b3 g7g5
;
a2a3 e7e5 b2b3 h7h5
;
a2a3 e7e5 c2c3 a7a6
;
a2a3 e7e5 c2c3 b7b6
;
a2a3 e7e5 c2c3 c7c6
;
a2a3 e7e5 c2c3 d7d6
;
a2a3 e7e5 c2c3 f7f6
;
a2a3 e7e5 c2c3 g7g6
;
a2a3 e7e5 c2c3 h7h6
;
a2a3 e7e5 c2c3 a7a5
;
a2a3 e7e5 c2c3 b7b5
;
a2a3 e7e5 c2c3 c7c5
;
a2a3 e7e5 c2c3 d7d5
;
a2a3 e7e5 c2c3 f7f5
;
a2a3 e7e5 c2c3 g7g5
;
a2a3 e7e5 c2c3 h7h5
;
a2a3 e7e5 d2d3 a7a6
;
a2a3 e7e5 d2d3 b7b6
;
a2a3 e7e5 d2d3 c7c6
;
a2a3 e7e5 d2d3 d7d6
;
a2a3 e7e5 d2d3 f7f6
;
a2a3 e7e5 d2d3 g7g6
;
a2a3 e7e5 d2d3 h7h6
;
a2a3 e7e5 d2d3 a7a5
;
a2a3 e7e5 d2d3 b7b5
;
a2a3 e7e5 d2d3 c7c5
;
a2a3 e7e5 d2d3 d7d5
;
a2a3 e7e5 d2d3 f7f5
;
a2a3 e7e5 d2d3 g7g5
;
a2a3 e7e5 d2d3 h7h5
;
a2a3 e7e5 e2e3 a7a6
;
a2a3 e7e5 e2e3 b7b6
;
a2a3 e7e5 e2e3 c7c6
;
a2a3 e7e5 e2e3 d7d6
;
a2a3 e7e5 e2e3 f7f6
;
a2a3 e7e5 e2e3 g7g6
;
a2a3 e7e5 e2e3 h7h6
;
a2a3 e7e5 e2e3 a7a5
;
a2a3 e7e5 e2e3 b7b5
;
a2a3 e7e5 e2e3 c7c5
;
a2a3 e7e5 e2e3 d7d5
;
a2a3 e7e5 e2e3 f7f5
;
a2a3 e7e5 e2e3 g7g5
;
a2a3 e7e5 e2e3 h7h5
;
a2a3 e7e5 f2f3 a7a6
;
a2a3 e7e5 f2f3 b7b6
;
a2a3 e7e5 f2f3 c7c6
;
a2a3 e7e5 f2f3 d7d6
;
a2a3 e7e5 f2f3 f7f6
;
a2a3 e7e5 f2f3 g7g6
;
a2a3 e7e5 f2f3 h7h6
;
a2a3 e7e5 f2f3 a7a5
;
a2a3 e7e5 f2f3 b7b5
;
a2a3 e7e5 f2f3 c7c5
;
a2a3 e7e5 f2f3 d7d5
;
a2a3 e7e5 f2f3 f7f5
;
a2a3 e7e5 f2f3 g7g5
;
a2a3 e7e5 f2f3 h7h5
;
a2a3 e7e5 g2g3 a7a6
;
a2a3 e7e5 g2g3 b7b6
;
a2a3 e7e5 g2g3 c7c6
;
a2a3 e7e5 g2g3 d7d6
;
a2a3 e7e5 g2g3 f7f6
;
a2a3 e7e5 g2g3 g7g6
;
a2a3 e7e5 g2g3 h7h6
;
a2a3 e7e5 g2g3 a7a5
;
a2a3 e7e5 g2g3 b7b5
;
a2a3 e7e5 g2g3 c7c5
;
a2a3 e7e5 g2g3 d7d5
;
a2a3 e7e5 g2g3 f7f5
;
a2a3 e7e5 g2g3 g7g5
;
a2a3 e7e5 g2g3 h7h5
;
a2a3 e7e5 h2h3 a7a6
;
a2a3 e7e5 h2h3 b7b6
;
a2a3 e7e5 h2h3 c7c6
;
a2a3 e7e5 h2h3 d7d6
;
a2a3 e7e5 h2h3 f7f6
;
a2a3 e7e5 h2h3 g7g6
;
a2a3 e7e5 h2h3 h7h6
;
a2a3 e7e5 h2h3 a7a5
;
a2a3 e7e5 h2h3 b7b5
;
a2a3 e7e5 h2h3 c7c5
;
a2a3 e7e5 h2h3 d7d5
;
a2a3 e7e5 h2h3 f7f5
;
a2a3 e7e5 h2h3 g7g5
;
a2a3 e7e5 h2h3 h7h5
;
a2a3 e7e5 b2b4 a7a6
;
a2a3 e7e5 b2b4 b7b6
;
a2a3 e7e5 b2b4 c7c6
;
a2a3 e7e5 b2b4 d7d6
;
a2a3 e7e5 b2b4 f7f6
;
a2a3 e7e5 b2b4 g7g6
;
a2a3 e7e5 b2b4 h7h6
;
a2a3 e7e5 b2b4 a7a5
;
a2a3 e7e5 b2b4 b7b5
;
a2a3 e7e5 b2b4 c7c5
;
a2a3 e7e5 b2b4 d7d5
;
a2a3 e7e5 b2b4 f7f5
;
a2a3 e7e5 b2b4 g7g5
;
a2a3 e7e5 b2b4 h7h5
;
a2a3 e7e5 c2c4 a7a6
;
a2a3 e7e5 c2c4 b7b6
;
a2a3 e7e5 c2c4 c7c6
;
a2a3 e7e5 c2c4 d7d6
;
a2a3 e7e5 c2c4 f7f6
;
a2a3 e7e5 c2c4 g7g6
;
a2a3 e7e5 c2c4 h7h6
;
a2a3 e7e5 c2c4 a7a5
;
a2a3 e7e5 c2c4 b7b5
;
a2a3 e7e5 c2c4 c7c5
;
a2a3 e7e5 c2c4 d7d5
;
a2a3 e7e5 c2c4 f7f5
;
a2a3 e7e5 c2c4 g7g5
;
a2a3 e7e5 c2c4 h7h5
;
a2a3 e7e5 d2d4 a7a6
;
a2a3 e7e5 d2d4 b7b6
;
a2a3 e7e5 d2d4 c7c6
;
a2a3 e7e5 d2d4 d7d6
;
a2a3 e7e5 d2d4 f7f6
;
a2a3 e7e5 d2d4 g7g6
;
a2a3 e7e5 d2d4 h7h6
;
a2a3 e7e5 d2d4 a7a5
;
a2a3 e7e5 d2d4 b7b5
;
a2a3 e7e5 d2d4 c7c5
;
a2a3 e7e5 d2d4 d7d5
;
a2a3 e7e5 d2d4 f7f5
;
a2a3 e7e5 d2d4 g7g5
;
a2a3 e7e5 d2d4 h7h5
;
a2a3 e7e5 e2e4 a7a6
;
a2a3 e7e5 e2e4 b7b6
;
a2a3 e7e5 e2e4 c7c6
;
a2a3 e7e5 e2e4 d7d6
;
a2a3 e7e5 e2e4 f7f6
;
a2a3 e7e5 e2e4 g7g6
;
a2a3 e7e5 e2e4 h7h6
;
a2a3 e7e5 e2e4 a7a5
;
a2a3 e7e5 e2e4 b7b5
;
a2a3 e7e5 e2e4 c7c5
;
a2a3 e7e5 e2e4 d7d5
;
a2a3 e7e5 e2e4 f7f5
;
a2a3 e7e5 e2e4 g7g5
;
a2a3 e7e5 e2e4 h7h5
;
a2a3 e7e5 f2f4 a7a6
;
a2a3 e7e5 f2f4 b7b6
;
a2a3 e7e5 f2f4 c7c6
;
a2a3 e7e5 f2f4 d7d6
;
a2a3 e7e5 f2f4 f7f6
;
a2a3 e7e5 f2f4 g7g6
;
a2a3 e7e5 f2f4 h7h6
;
a2a3 e7e5 f2f4 a7a5
;
a2a3 e7e5 f2f4 b7b5
;
a2a3 e7e5 f2f4 c7c5
;
a2a3 e7e5 f2f4 d7d5
;
a2a3 e7e5 f2f4 f7f5
;
a2a3 e7e5 f2f4 g7g5
;
a2a3 e7e5 f2f4 h7h5
;
a2a3 e7e5 g2g4 a7a6
;
a2a3 e7e5 g2g4 b7b6
;
a2a3 e7e5 g2g4 c7c6
;
a2a3 e7e5 g2g4 d7d6
;
a2a3 e7e5 g2g4 f7f6
;
a2a3 e7e5 g2g4 g7g6
;
a2a3 e7e5 g2g4 h7h6
;
a2a3 e7e5 g2g4 a7a5
;
a2a3 e7e5 g2g4 b7b5
;
a2a3 e7e5 g2g4 c7c5
;
a2a3 e7e5 g2g4 d7d5
;
a2a3 e7e5 g2g4 f7f5
;
a2a3 e7e5 g2g4 g7g5
;
a2a3 e7e5 g2g4 h7h5
;
a2a3 e7e5 h2h4 a7a6
;
a2a3 e7e5 h2h4 b7b6
;
a2a3 e7e5 h2h4 c7c6
;
a2a3 e7e5 h2h4 d7d6
;
a2a3 e7e5 h2h4 f7f6
;
a2a3 e7e5 h2h4 g7g6
;
a2a3 e7e5 h2h4 h7h6
;
a2a3 e7e5 h2h4 a7a5
;
a2a3 e7e5 h2h4 b7b5
;
a2a3 e7e5 h2h4 c7c5
;
a2a3 e7e5 h2h4 d7d5
;
a2a3 e7e5 h2h4 f7f5
;
a2a3 e7e5 h2h4 g7g5
;
a2a3 e7e5 h2h4 h7h5
;
a2a3 f7f5 b2b3 a7a6
;
a2a3 f7f5 b2b3 b7b6
;
a2a3 f7f5 b2b3 c7c6
;
a2a3 f7f5 b2b3 d7d6
;
a2a3 f7f5 b2b3 e7e6
;
a2a3 f7f5 b2b3 g7g6
;
a2a3 f7f5 b2b3 h7h6
;
a2a3 f7f5 b2b3 a7a5
;
a2a3 f7f5 b2b3 b7b5
;
a2a3 f7f5 b2b3 c7c5
;
a2a3 f7f5 b2b3 d7d5
;
a2a3 f7f5 b2b3 e7e5
;
a2a3 f7f5 b2b3 g7g5
;
a2a3 f7f5 b2b3 h7h5
;
a2a3 f7f5 c2c3 a7a6
;
a2a3 f7f5 c2c3 b7b6
;
a2a3 f7f5 c2c3 c7c6
;
a2a3 f7f5 c2c3 d7d6
;
a2a3 f7f5 c2c3 e7e6
;
a2a3 f7f5 c2c3 g7g6
;
a2a3 f7f5 c2c3 h7h6
;
a2a3 f7f5 c2c3 a7a5
;
a2a3 f7f5 c2c3 b7b5
;
a2a3 f7f5 c2c3 c7c5
;
a2a3 f7f5 c2c3 d7d5
;
a2a3 f7f5 c2c3 e7e5
;
a2a3 f7f5 c2c3 g7g5
;
a2a3 f7f5 c2c3 h7h5
;
a2a3 f7f5 d2d3 a7a6
;
a2a3 f7f5 d2d3 b7b6
;
a2a3 f7f5 d2d3 c7c6
;
a2a3 f7f5 d2d3 d7d6
;
a2a3 f7f5 d2d3 e7e6
;
a2a3 f7f5 d2d3 g7g6
;
a2a3 f7f5 d2d3 h7h6
;
a2a3 f7f5 d2d3 a7a5
;
a2a3 f7f5 d2d3 b7b5
;
a2a3 f7f5 d2d3 c7c5
;
a2a3 f7f5 d2d3 d7d5
;
a2a3 f7f5 d2d3 e7e5
;
a2a3 f7f5 d2d3 g7g5
;
a2a3 f7f5 d2d3 h7h5
;
a2a3 f7f5 e2e3 a7a6
;
a2a3 f7f5 e2e3 b7b6
;
a2a3 f7f5 e2e3 c7c6
;
a2a3 f7f5 e2e3 d7d6
;
a2a3 f7f5 e2e3 e7e6
;
a2a3 f7f5 e2e3 g7g6
;
a2a3 f7f5 e2e3 h7h6
;
a2a3 f7f5 e2e3 a7a5
;
a2a3 f7f5 e2e3 b7b5
;
a2a3 f7f5 e2e3 c7c5
;
a2a3 f7f5 e2e3 d7d5
;
a2a3 f7f5 e2e3 e7e5
;
a2a3 f7f5 e2e3 g7g5
;
a2a3 f7f5 e2e3 h7h5
;
a2a3 f7f5 f2f3 a7a6
;
a2a3 f7f5 f2f3 b7b6
;
a2a3 f7f5 f2f3 c7c6
;
a2a3 f7f5 f2f3 d7d6
;
a2a3 f7f5 f2f3 e7e6
;
a2a3 f7f5 f2f3 g7g6
;
a2a3 f7f5 f2f3 h7h6
;
a2a3 f7f5 f2f3 a7a5
;
a2a3 f7f5 f2f3 b7b5
;
a2a3 f7f5 f2f3 c7c5
;
a2a3 f7f5 f2f3 d7d5
;
a2a3 f7f5 f2f3 e7e5
;
a2a3 f7f5 f2f3 g7g5
;
a2a3 f7f5 f2f3 h7h5
;
a2a3 f7f5 g2g3 a7a6
;
a2a3 f7f5 g2g3 b7b6
;
a2a3 f7f5 g2g3 c7c6
;
a2a3 f7f5 g2g3 d7d6
;
a2a3 f7f5 g2g3 e7e6
;
a2a3 f7f5 g2g3 g7g6
;
a2a3 f7f5 g2g3 h7h6
;
a2a3 f7f5 g2g3 a7a5
;
a2a3 f7f5 g2g3 b7b5
;
a2a3 f7f5 g2g3 c7c5
;
a2a3 f7f5 g2g3 d7d5
;
a2a3 f7f5 g2g3 e7e5
;
a2a3 f7f5 g2g3 g7g5
;
a2a3 f7f5 g2g3 h7h5
;
a2a3 f7f5 h2h3 a7a6
;
a2a3 f7f5 h2h3 b7b6
;
a2a3 f7f5 h2h3 c7c6
;
a2a3 f7f5 h2h3 d7d6
;
a2a3 f7f5 h2h3 e7e6
;
a2a3 f7f5 h2h3 g7g6
;
a2a3 f7f5 h2h3 h7h6
;
a2a3 f7f5 h2h3 a7a5
;
a2a3 f7f5 h2h3 b7b5
;
a2a3 f7f5 h2h3 c7c5
;
a2a3 f7f5 h2h3 d7d5
;
a2a3 f7f5 h2h3 e7e5
;
a2a3 f7f5 h2h3 g7g5
;
a2a3 f7f5 h2h3 h7h5
;
a2a3 f7f5 b2b4 a7a6
;
a2a3 f7f5 b2b4 b7b6
;
a2a3 f7f5 b2b4 c7c6
;
a2a3 f7f5 b2b4 d7d6
;
a2a3 f7f5 b2b4 e7e6
;
a2a3 f7f5 b2b4 g7g6
;
a2a3 f7f5 b2b4 h7h6
;
a2a3 f7f5 b2b4 a7a5
;
a2a3 f7f5 b2b4 b7b5
;
a2a3 f7f5 b2b4 c7c5
;
a2a3 f7f5 b2b4 d7d5
;
a2a3 f7f5 b2b4 e7e5
;
a2a3 f7f5 b2b4 g7g5
;
a2a3 f7f5 b2b4 h7h5
;
a2a3 f7f5 c2c4 a7a6
;
a2a3 f7f5 c2c4 b7b6
;
a2a3 f7f5 c2c4 c7c6
;
a2a3 f7f5 c2c4 d7d6
;
a2a3 f7f5 c2c4 e7e6
;
a2a3 f7f5 c2c4 g7g6
;
a2a3 f7f5 c2c4 h7h6
;
a2a3 f7f5 c2c4 a7a5
;
a2a3 f7f5 c2c4 b7b5
;
a2a3 f7f5 c2c4 c7c5
;
a2a3 f7f5 c2c4 d7d5
;
a2a3 f7f5 c2c4 e7e5
;
a2a3 f7f5 c2c4 g7g5
;
a2a3 f7f5 c2c4 h7h5
;
a2a3 f7f5 d2d4 a7a6
;
a2a3 f7f5 d2d4 b7b6
;
a2a3 f7f5 d2d4 c7c6
;
a2a3 f7f5 d2d4 d7d6
;
a2a3 f7f5 d2d4 e7e6
;
a2a3 f7f5 d2d4 g7g6
;
a2a3 f7f5 d2d4 h7h6
;
a2a3 f7f5 d2d4 a7a5
;
a2a3 f7f5 d2d4 b7b5
;
a2a3 f7f5 d2d4 c7c5
;
a2a3 f7f5 d2d4 d7d5
;
a2a3 f7f5 d2d4 e7e5
;
a2a3 f7f5 d2d4 g7g5
;
a2a3 f7f5 d2d4 h7h5
;
a2a3 f7f5 e2e4 a7a6
;
a2a3 f7f5 e2e4 b7b6
;
a2a3 f7f5 e2e4 c7c6
;
a2a3 f7f5 e2e4 d7d6
;
a2a3 f7f5 e2e4 e7e6
;
a2a3 f7f5 e2e4 g7g6
;
a2a3 f7f5 e2e4 h7h6
;
a2a3 f7f5 e2e4 a7a5
;
a2a3 f7f5 e2e4 b7b5
;
a2a3 f7f5 e2e4 c7c5
;
a2a3 f7f5 e2e4 d7d5
;
a2a3 f7f5 e2e4 e7e5
;
a2a3 f7f5 e2e4 g7g5
;
a2a3 f7f5 e2e4 h7h5
;
a2a3 f7f5 f2f4 a7a6
;
a2a3 f7f5 f2f4 b7b6
;
a2a3 f7f5 f2f4 c7c6
;
a2a3 f7f5 f2f4 d7d6
;
a2a3 f7f5 f2f4 e7e6
;
a2a3 f7f5 f2f4 g7g6
;
a2a3 f7f5 f2f4 h7h6
;
a2a3 f7f5 f2f4 a7a5
;
a2a3 f7f5 f2f4 b7b5
;
a2a3 f7f5 f2f4 c7c5
;
a2a3 f7f5 f2f4 d7d5
;
a2a3 f7f5 f2f4 e7e5
;
a2a3 f7f5 f2f4 g7g5
;
a2a3 f7f5 f2f4 h7h5
;
a2a3 f7f5 g2g4 a7a6
;
a2a3 f7f5 g2g4 b7b6
;
a2a3 f7f5 g2g4 c7c6
;
a2a3 f7f5 g2g4 d7d6
;
a2a3 f7f5 g2g4 e7e6
;
a2a3 f7f5 g2g4 g7g6
;
a2a3 f7f5 g2g4 h7h6
;
a2a3 f7f5 g2g4 a7a5
;
a2a3 f7f5 g2g4 b7b5
;
a2a3 f7f5 g2g4 c7c5
;
a2a3 f7f5 g2g4 d7d5
;
a2a3 f7f5 g2g4 e7e5
;
a2a3 f7f5 g2g4 g7g5
;
a2a3 f7f5 g2g4 h7h5
;
a2a3 f7f5 h2h4 a7a6
;
a2a3 f7f5 h2h4 b7b6
;
a2a3 f7f5 h2h4 c7c6
;
a2a3 f7f5 h2h4 d7d6
;
a2a3 f7f5 h2h4 e7e6
;
a2a3 f7f5 h2h4 g7g6
;
a2a3 f7f5 h2h4 h7h6
;
a2a3 f7f5 h2h4 a7a5
;
a2a3 f7f5 h2h4 b7b5
;
a2a3 f7f5 h2h4 c7c5
;
a2a3 f7f5 h2h4 d7d5
;
a2a3 f7f5 h2h4 e7e5
;
a2a3 f7f5 h2h4 g7g5
;
a2a3 f7f5 h2h4 h7h5
;
a2a3 g7g5 b2b3 a7a6
;
a2a3 g7g5 b2b3 b7b6
;
a2a3 g7g5 b2b3 c7c6
;
a2a3 g7g5 b2b3 d7d6
;
a2a3 g7g5 b2b3 e7e6
;
a2a3 g7g5 b2b3 f7f6
;
a2a3 g7g5 b2b3 h7h6
;
a2a3 g7g5 b2b3 a7a5
;
a2a3 g7g5 b2b3 b7b5
;
a2a3 g7g5 b2b3 c7c5
;
a2a3 g7g5 b2b3 d7d5
;
a2a3 g7g5 b2b3 e7e5
;
a2a3 g7g5 b2b3 f7f5
;
a2a3 g7g5 b2b3 h7h5
;
a2a3 g7g5 c2c3 a7a6
;
a2a3 g7g5 c2c3 b7b6
;
a2a3 g7g5 c2c3 c7c6
;
a2a3 g7g5 c2c3 d7d6
;
a2a3 g7g5 c2c3 e7e6
;
a2a3 g7g5 c2c3 f7f6
;
a2a3 g7g5 c2c3 h7h6
;
a2a3 g7g5 c2c3 a7a5
;
a2a3 g7g5 c2c3 b7b5
;
a2a3 g7g5 c2c3 c7c5
;
a2a3 g7g5 c2c3 d7d5
;
a2a3 g7g5 c2c3 e7e5
;
a2a3 g7g5 c2c3 f7f5
;
a2a3 g7g5 c2c3 h7h5
;
a2a3 g7g5 d2d3 a7a6
;
a2a3 g7g5 d2d3 b7b6
;
a2a3 g7g5 d2d3 c7c6
;
a2a3 g7g5 d2d3 d7d6
;
a2a3 g7g5 d2d3 e7e6
;
a2a3 g7g5 d2d3 f7f6
;
a2a3 g7g5 d2d3 h7h6
;
a2a3 g7g5 d2d3 a7a5
;
a2a3 g7g5 d2d3 b7b5
;
a2a3 g7g5 d2d3 c7c5
;
a2a3 g7g5 d2d3 d7d5
;
a2a3 g7g5 d2d3 e7e5
;
a2a3 g7g5 d2d3 f7f5
;
a2a3 g7g5 d2d3 h7h5
;
a2a3 g7g5 e2e3 a7a6
;
a2a3 g7g5 e2e3 b7b6
;
a2a3 g7g5 e2e3 c7c6
;
a2a3 g7g5 e2e3 d7d6
;
a2a3 g7g5 e2e3 e7e6
;
a2a3 g7g5 e2e3 f7f6
;
a2a3 g7g5 e2e3 h7h6
;
a2a3 g7g5 e2e3 a7a5
;
a2a3 g7g5 e2e3 b7b5
;
a2a3 g7g5 e2e3 c7c5
;
a2a3 g7g5 e2e3 d7d5
;
a2a3 g7g5 e2e3 e7e5
;
a2a3 g7g5 e2e3 f7f5
;
a2a3 g7g5 e2e3 h7h5
;
a2a3 g7g5 f2f3 a7a6
;
a2a3 g7g5 f2f3 b7b6
;
a2a3 g7g5 f2f3 c7c6
;
a2a3 g7g5 f2f3 d7d6
;
a2a3 g7g5 f2f3 e7e6
;
a2a3 g7g5 f2f3 f7f6
;
a2a3 g7g5 f2f3 h7h6
;
a2a3 g7g5 f2f3 a7a5
;
a2a3 g7g5 f2f3 b7b5
;
a2a3 g7g5 f2f3 c7c5
;
a2a3 g7g5 f2f3 d7d5
;
a2a3 g7g5 f2f3 e7e5
;
a2a3 g7g5 f2f3 f7f5
;
a2a3 g7g5 f2f3 h7h5
;
a2a3 g7g5 g2g3 a7a6
;
a2a3 g7g5 g2g3 b7b6
;
a2a3 g7g5 g2g3 c7c6
;
a2a3 g7g5 g2g3 d7d6
;
a2a3 g7g5 g2g3 e7e6
;
a2a3 g7g5 g2g3 f7f6
;
a2a3 g7g5 g2g3 h7h6
;
a2a3 g7g5 g2g3 a7a5
;
a2a3 g7g5 g2g3 b7b5
;
a2a3 g7g5 g2g3 c7c5
;
a2a3 g7g5 g2g3 d7d5
;
a2a3 g7g5 g2g3 e7e5
;
a2a3 g7g5 g2g3 f7f5
;
a2a3 g7g5 g2g3 h7h5
;
a2a3 g7g5 h2h3 a7a6
;
a2a3 g7g5 h2h3 b7b6
;
a2a3 g7g5 h2h3 c7c6
;
a2a3 g7g5 h2h3 d7d6
;
a2a3 g7g5 h2h3 e7e6
;
a2a3 g7g5 h2h3 f7f6
;
a2a3 g7g5 h2h3 h7h6
;
a2a3 g7g5 h2h3 a7a5
;
a2a3 g7g5 h2h3 b7b5
;
a2a3 g7g5 h2h3 c7c5
;
a2a3 g7g5 h2h3 d7d5
;
a2a3 g7g5 h2h3 e7e5
;
a2a3 g7g5 h2h3 f7f5
;
a2a3 g7g5 h2h3 h7h5
;
a2a3 g7g5 b2b4 a7a6
;
a2a3 g7g5 b2b4 b7b6
;
a2a3 g7g5 b2b4 c7c6
;
a2a3 g7g5 b2b4 d7d6
;
a2a3 g7g5 b2b4 e7e6
;
a2a3 g7g5 b2b4 f7f6
;
a2a3 g7g5 b2b4 h7h6
;
a2a3 g7g5 b2b4 a7a5
;
a2a3 g7g5 b2b4 b7b5
;
a2a3 g7g5 b2b4 c7c5
;
a2a3 g7g5 b2b4 d7d5
;
a2a3 g7g5 b2b4 e7e5
;
a2a3 g7g5 b2b4 f7f5
;
a2a3 g7g5 b2b4 h7h5
;
a2a3 g7g5 c2c4 a7a6
;
a2a3 g7g5 c2c4 b7b6
;
a2a3 g7g5 c2c4 c7c6
;
a2a3 g7g5 c2c4 d7d6
;
a2a3 g7g5 c2c4 e7e6
;
a2a3 g7g5 c2c4 f7f6
;
a2a3 g7g5 c2c4 h7h6
;
a2a3 g7g5 c2c4 a7a5
;
a2a3 g7g5 c2c4 b7b5
;
a2a3 g7g5 c2c4 c7c5
;
a2a3 g7g5 c2c4 d7d5
;
a2a3 g7g5 c2c4 e7e5
;
a2a3 g7g5 c2c4 f7f5
;
a2a3 g7g5 c2c4 h7h5
;
a2a3 g7g5 d2d4 a7a6
;
a2a3 g7g5 d2d4 b7b6
;
a2a3 g7g5 d2d4 c7c6
;
a2a3 g7g5 d2d4 d7d6
;
a2a3 g7g5 d2d4 e7e6
;
a2a3 g7g5 d2d4 f7f6
;
a2a3 g7g5 d2d4 h7h6
;
a2a3 g7g5 d2d4 a7a5
;
a2a3 g7g5 d2d4 b7b5
;
a2a3 g7g5 d2d4 c7c5
;
a2a3 g7g5 d2d4 d7d5
;
a2a3 g7g5 d2d4 e7e5
;
a2a3 g7g5 d2d4 f7f5
;
a2a3 g7g5 d2d4 h7h5
;
a2a3 g7g5 e2e4 a7a6
;
a2a3 g7g5 e2e4 b7b6
;
a2a3 g7g5 e2e4 c7c6
;
a2a3 g7g5 e2e4 d7d6
;
a2a3 g7g5 e2e4 e7e6
;
a2a3 g7g5 e2e4 f7f6
;
a2a3 g7g5 e2e4 h7h6
;
a2a3 g7g5 e2e4 a7a5
;
a2a3 g7g5 e2e4 b7b5
;
a2a3 g7g5 e2e4 c7c5
;
a2a3 g7g5 e2e4 d7d5
;
a2a3 g7g5 e2e4 e7e5
;
a2a3 g7g5 e2e4 f7f5
;
a2a3 g7g5 e2e4 h7h5
;
a2a3 g7g5 f2f4 a7a6
;
a2a3 g7g5 f2f4 b7b6
;
a2a3 g7g5 f2f4 c7c6
;
a2a3 g7g5 f2f4 d7d6
;
a2a3 g7g5 f2f4 e7e6
;
a2a3 g7g5 f2f4 f7f6
;
a2a3 g7g5 f2f4 h7h6
;
a2a3 g7g5 f2f4 a7a5
;
a2a3 g7g5 f2f4 b7b5
;
a2a3 g7g5 f2f4 c7c5
;
a2a3 g7g5 f2f4 d7d5
;
a2a3 g7g5 f2f4 e7e5
;
a2a3 g7g5 f2f4 f7f5
;
a2a3 g7g5 f2f4 h7h5
;
a2a3 g7g5 g2g4 a7a6
;
a2a3 g7g5 g2g4 b7b6
;
a2a3 g7g5 g2g4 c7c6
;
a2a3 g7g5 g2g4 d7d6
;
a2a3 g7g5 g2g4 e7e6
;
a2a3 g7g5 g2g4 f7f6
;
a2a3 g7g5 g2g4 h7h6
;
a2a3 g7g5 g2g4 a7a5
;
a2a3 g7g5 g2g4 b7b5
;
a2a3 g7g5 g2g4 c7c5
;
a2a3 g7g5 g2g4 d7d5
;
a2a3 g7g5 g2g4 e7e5
;
a2a3 g7g5 g2g4 f7f5
;
a2a3 g7g5 g2g4 h7h5
;
a2a3 g7g5 h2h4 a7a6
;
a2a3 g7g5 h2h4 b7b6
;
a2a3 g7g5 h2h4 c7c6
;
a2a3 g7g5 h2h4 d7d6
;
a2a3 g7g5 h2h4 e7e6
;
a2a3 g7g5 h2h4 f7f6
;
a2a3 g7g5 h2h4 h7h6
;
a2a3 g7g5 h2h4 a7a5
;
a2a3 g7g5 h2h4 b7b5
;
a2a3 g7g5 h2h4 c7c5
;
a2a3 g7g5 h2h4 d7d5
;
a2a3 g7g5 h2h4 e7e5
;
a2a3 g7g5 h2h4 f7f5
;
a2a3 g7g5 h2h4 h7h5
;
a2a3 h7h5 b2b3 a7a6
;
a2a3 h7h5 b2b3 b7b6
;
a2a3 h7h5 b2b3 c7c6
;
a2a3 h7h5 b2b3 d7d6
;
a2a3 h7h5 b2b3 e7e6
;
a2a3 h7h5 b2b3 f7f6
;
a2a3 h7h5 b2b3 g7g6
;
a2a3 h7h5 b2b3 a7a5
;
a2a3 h7h5 b2b3 b7b5
;
a2a3 h7h5 b2b3 c7c5
;
a2a3 h7h5 b2b3 d7d5
;
a2a3 h7h5 b2b3 e7e5
;
a2a3 h7h5 b2b3 f7f5
;
a2a3 h7h5 b2b3 g7g5
;
a2a3 h7h5 c2c3 a7a6
;
a2a3 h7h5 c2c3 b7b6
;
a2a3 h7h5 c2c3 c7c6
;
a2a3 h7h5 c2c3 d7d6
;
a2a3 h7h5 c2c3 e7e6
;
a2a3 h7h5 c2c3 f7f6
;
a2a3 h7h5 c2c3 g7g6
;
a2a3 h7h5 c2c3 a7a5
;
a2a3 h7h5 c2c3 b7b5
;
a2a3 h7h5 c2c3 c7c5
;
a2a3 h7h5 c2c3 d7d5
;
a2a3 h7h5 c2c3 e7e5
;
a2a3 h7h5 c2c3 f7f5
;
a2a3 h7h5 c2c3 g7g5
;
a2a3 h7h5 d2d3 a7a6
;
a2a3 h7h5 d2d3 b7b6
;
a2a3 h7h5 d2d3 c7c6
;
a2a3 h7h5 d2d3 d7d6
;
a2a3 h7h5 d2d3 e7e6
;
a2a3 h7h5 d2d3 f7f6
;
a2a3 h7h5 d2d3 g7g6
;
a2a3 h7h5 d2d3 a7a5
;
a2a3 h7h5 d2d3 b7b5
;
a2a3 h7h5 d2d3 c7c5
;
a2a3 h7h5 d2d3 d7d5
;
a2a3 h7h5 d2d3 e7e5
;
a2a3 h7h5 d2d3 f7f5
;
a2a3 h7h5 d2d3 g7g5
;
a2a3 h7h5 e2e3 a7a6
;
a2a3 h7h5 e2e3 b7b6
;
a2a3 h7h5 e2e3 c7c6
;
a2a3 h7h5 e2e3 d7d6
;
a2a3 h7h5 e2e3 e7e6
;
a2a3 h7h5 e2e3 f7f6
;
a2a3 h7h5 e2e3 g7g6
;
a2a3 h7h5 e2e3 a7a5
;
a2a3 h7h5 e2e3 b7b5
;
a2a3 h7h5 e2e3 c7c5
;
a2a3 h7h5 e2e3 d7d5
;
a2a3 h7h5 e2e3 e7e5
;
a2a3 h7h5 e2e3 f7f5
;
a2a3 h7h5 e2e3 g7g5
;
a2a3 h7h5 f2f3 a7a6
;
a2a3 h7h5 f2f3 b7b6
;
a2a3 h7h5 f2f3 c7c6
;
a2a3 h7h5 f2f3 d7d6
;
a2a3 h7h5 f2f3 e7e6
;
a2a3 h7h5 f2f3 f7f6
;
a2a3 h7h5 f2f3 g7g6
;
a2a3 h7h5 f2f3 a7a5
;
a2a3 h7h5 f2f3 b7b5
;
a2a3 h7h5 f2f3 c7c5
;
a2a3 h7h5 f2f3 d7d5
;
a2a3 h7h5 f2f3 e7e5
;
a2a3 h7h5 f2f3 f7f5
;
a2a3 h7h5 f2f3 g7g5
;
a2a3 h7h5 g2g3 a7a6
;
a2a3 h7h5 g2g3 b7b6
;
a2a3 h7h5 g2g3 c7c6
;
a2a3 h7h5 g2g3 d7d6
;
a2a3 h7h5 g2g3 e7e6
;
a2a3 h7h5 g2g3 f7f6
;
a2a3 h7h5 g2g3 g7g6
;
a2a3 h7h5 g2g3 a7a5
;
a2a3 h7h5 g2g3 b7b5
;
a2a3 h7h5 g2g3 c7c5
;
a2a3 h7h5 g2g3 d7d5
;
a2a3 h7h5 g2g3 e7e5
;
a2a3 h7h5 g2g3 f7f5
;
a2a3 h7h5 g2g3 g7g5
;
a2a3 h7h5 h2h3 a7a6
;
a2a3 h7h5 h2h3 b7b6
;
a2a3 h7h5 h2h3 c7c6
;
a2a3 h7h5 h2h3 d7d6
;
a2a3 h7h5 h2h3 e7e6
;
a2a3 h7h5 h2h3 f7f6
;
a2a3 h7h5 h2h3 g7g6
;
a2a3 h7h5 h2h3 a7a5
;
a2a3 h7h5 h2h3 b7b5
;
a2a3 h7h5 h2h3 c7c5
;
a2a3 h7h5 h2h3 d7d5
;
a2a3 h7h5 h2h3 e7e5
;
a2a3 h7h5 h2h3 f7f5
;
a2a3 h7h5 h2h3 g7g5
;
a2a3 h7h5 b2b4 a7a6
;
a2a3 h7h5 b2b4 b7b6
;
a2a3 h7h5 b2b4 c7c6
;
a2a3 h7h5 b2b4 d7d6
;
a2a3 h7h5 b2b4 e7e6
;
a2a3 h7h5 b2b4 f7f6
;
a2a3 h7h5 b2b4 g7g6
;
a2a3 h7h5 b2b4 a7a5
;
a2a3 h7h5 b2b4 b7b5
;
a2a3 h7h5 b2b4 c7c5
;
a2a3 h7h5 b2b4 d7d5
;
a2a3 h7h5 b2b4 e7e5
;
a2a3 h7h5 b2b4 f7f5
;
a2a3 h7h5 b2b4 g7g5
;
a2a3 h7h5 c2c4 a7a6
;
a2a3 h7h5 c2c4 b7b6
;
a2a3 h7h5 c2c4 c7c6
;
a2a3 h7h5 c2c4 d7d6
;
a2a3 h7h5 c2c4 e7e6
;
a2a3 h7h5 c2c4 f7f6
;
a2a3 h7h5 c2c4 g7g6
;
a2a3 h7h5 c2c4 a7a5
;
a2a3 h7h5 c2c4 b7b5
;
a2a3 h7h5 c2c4 c7c5
;
a2a3 h7h5 c2c4 d7d5
;
a2a3 h7h5 c2c4 e7e5
;
a2a3 h7h5 c2c4 f7f5
;
a2a3 h7h5 c2c4 g7g5
;
a2a3 h7h5 d2d4 a7a6
;
a2a3 h7h5 d2d4 b7b6
;
a2a3 h7h5 d2d4 c7c6
;
a2a3 h7h5 d2d4 d7d6
;
a2a3 h7h5 d2d4 e7e6
;
a2a3 h7h5 d2d4 f7f6
;
a2a3 h7h5 d2d4 g7g6
;
a2a3 h7h5 d2d4 a7a5
;
a2a3 h7h5 d2d4 b7b5
;
a2a3 h7h5 d2d4 c7c5
;
a2a3 h7h5 d2d4 d7d5
;
a2a3 h7h5 d2d4 e7e5
;
a2a3 h7h5 d2d4 f7f5
;
a2a3 h7h5 d2d4 g7g5
;
a2a3 h7h5 e2e4 a7a6
;
a2a3 h7h5 e2e4 b7b6
;
a2a3 h7h5 e2e4 c7c6
;
a2a3 h7h5 e2e4 d7d6
;
a2a3 h7h5 e2e4 e7e6
;
a2a3 h7h5 e2e4 f7f6
;
a2a3 h7h5 e2e4 g7g6
;
a2a3 h7h5 e2e4 a7a5
;
a2a3 h7h5 e2e4 b7b5
;
a2a3 h7h5 e2e4 c7c5
;
a2a3 h7h5 e2e4 d7d5
;
a2a3 h7h5 e2e4 e7e5
;
a2a3 h7h5 e2e4 f7f5
;
a2a3 h7h5 e2e4 g7g5
;
a2a3 h7h5 f2f4 a7a6
;
a2a3 h7h5 f2f4 b7b6
;
a2a3 h7h5 f2f4 c7c6
;
a2a3 h7h5 f2f4 d7d6
;
a2a3 h7h5 f2f4 e7e6
;
a2a3 h7h5 f2f4 f7f6
;
a2a3 h7h5 f2f4 g7g6
;
a2a3 h7h5 f2f4 a7a5
;
a2a3 h7h5 f2f4 b7b5
;
a2a3 h7h5 f2f4 c7c5
;
a2a3 h7h5 f2f4 d7d5
;
a2a3 h7h5 f2f4 e7e5
;
a2a3 h7h5 f2f4 f7f5
;
a2a3 h7h5 f2f4 g7g5
;
a2a3 h7h5 g2g4 a7a6
;
a2a3 h7h5 g2g4 b7b6
;
a2a3 h7h5 g2g4 c7c6
;
a2a3 h7h5 g2g4 d7d6
;
a2a3 h7h5 g2g4 e7e6
;
a2a3 h7h5 g2g4 f7f6
;
a2a3 h7h5 g2g4 g7g6
;
a2a3 h7h5 g2g4 a7a5
;
a2a3 h7h5 g2g4 b7b5
;
a2a3 h7h5 g2g4 c7c5
;
a2a3 h7h5 g2g4 d7d5
;
a2a3 h7h5 g2g4 e7e5
;
a2a3 h7h5 g2g4 f7f5
;
a2a3 h7h5 g2g4 g7g5
;
a2a3 h7h5 h2h4 a7a6
;
a2a3 h7h5 h2h4 b7b6
;
a2a3 h7h5 h2h4 c7c6
;
a2a3 h7h5 h2h4 d7d6
;
a2a3 h7h5 h2h4 e7e6
;
a2a3 h7h5 h2h4 f7f6
;
a2a3 h7h5 h2h4 g7g6
;
a2a3 h7h5 h2h4 a7a5
;
a2a3 h7h5 h2h4 b7b5
;
a2a3 h7h5 h2h4 c7c5
;
a2a3 h7h5 h2h4 d7d5
;
a2a3 h7h5 h2h4 e7e5
;
a2a3 h7h5 h2h4 f7f5
;
a2a3 h7h5 h2h4 g7g5
;
b2b3 a7a6 a2a3 b7b6
;
b2b3 a7a6 a2a3 c7c6
;
b2b3 a7a6 a2a3 d7d6
;
b2b3 a7a6 a2a3 e7e6
;
b2b3 a7a6 a2a3 f7f6
;
b2b3 a7a6 a2a3 g7g6
;
b2b3 a7a6 a2a3 h7h6
;
b2b3 a7a6 a2a3 b7b5
;
b2b3 a7a6 a2a3 c7c5
;
b2b3 a7a6 a2a3 d7d5
;
b2b3 a7a6 a2a3 e7e5
;
b2b3 a7a6 a2a3 f7f5
;
b2b3 a7a6 a2a3 g7g5
;
b2b3 a7a6 a2a3 h7h5
;
b2b3 a7a6 c2c3 b7b6
;
b2b3 a7a6 c2c3 c7c6
;
b2b3 a7a6 c2c3 d7d6
;
b2b3 a7a6 c2c3 e7e6
;
b2b3 a7a6 c2c3 f7f6
;
b2b3 a7a6 c2c3 g7g6
;
b2b3 a7a6 c2c3 h7h6
;
b2b3 a7a6 c2c3 b7b5
;
b2b3 a7a6 c2c3 c7c5
;
b2b3 a7a6 c2c3 d7d5
;
b2b3 a7a6 c2c3 e7e5
;
b2b3 a7a6 c2c3 f7f5
;
b2b3 a7a6 c2c3 g7g5
;
b2b3 a7a6 c2c3 h7h5
;
b2b3 a7a6 d2d3 b7b6
;
b2b3 a7a6 d2d3 c7c6
;
b2b3 a7a6 d2d3 d7d6
;
b2b3 a7a6 d2d3 e7e6
;
b2b3 a7a6 d2d3 f7f6
;
b2b3 a7a6 d2d3 g7g6
;
b2b3 a7a6 d2d3 h7h6
;
b2b3 a7a6 d2d3 b7b5
;
b2b3 a7a6 d2d3 c7c5
;
b2b3 a7a6 d2d3 d7d5
;
b2b3 a7a6 d2d3 e7e5
;
b2b3 a7a6 d2d3 f7f5
;
b2b3 a7a6 d2d3 g7g5
;
b2b3 a7a6 d2d3 h7h5
;
b2b3 a7a6 e2e3 b7b6
;
b2b3 a7a6 e2e3 c7c6
;
b2b3 a7a6 e2e3 d7d6
;
b2b3 a7a6 e2e3 e7e6
;
b2b3 a7a6 e2e3 f7f6
;
b2b3 a7a6 e2e3 g7g6
;
b2b3 a7a6 e2e3 h7h6
;
b2b3 a7a6 e2e3 b7b5
;
b2b3 a7a6 e2e3 c7c5
;
b2b3 a7a6 e2e3 d7d5
;
b2b3 a7a6 e2e3 e7e5
;
b2b3 a7a6 e2e3 f7f5
;
b2b3 a7a6 e2e3 g7g5
;
b2b3 a7a6 e2e3 h7h5
;
b2b3 a7a6 f2f3 b7b6
;
b2b3 a7a6 f2f3 c7c6
;
b2b3 a7a6 f2f3 d7d6
;
b2b3 a7a6 f2f3 e7e6
;
b2b3 a7a6 f2f3 f7f6
;
b2b3 a7a6 f2f3 g7g6
;
b2b3 a7a6 f2f3 h7h6
;
b2b3 a7a6 f2f3 b7b5
;
b2b3 a7a6 f2f3 c7c5
;
b2b3 a7a6 f2f3 d7d5
;
b2b3 a7a6 f2f3 e7e5
;
b2b3 a7a6 f2f3 f7f5
;
b2b3 a7a6 f2f3 g7g5
;
b2b3 a7a6 f2f3 h7h5
;
b2b3 a7a6 g2g3 b7b6
;
b2b3 a7a6 g2g3 c7c6
;
b2b3 a7a6 g2g3 d7d6
;
b2b3 a7a6 g2g3 e7e6
;
b2b3 a7a6 g2g3 f7f6
;
b2b3 a7a6 g2g3 g7g6
;
b2b3 a7a6 g2g3 h7h6
;
b2b3 a7a6 g2g3 b7b5
;
b2b3 a7a6 g2g3 c7c5
;
b2b3 a7a6 g2g3 d7d5
;
b2b3 a7a6 g2g3 e7e5
;
b2b3 a7a6 g2g3 f7f5
;
b2b3 a7a6 g2g3 g7g5
;
b2b3 a7a6 g2g3 h7h5
;
b2b3 a7a6 h2h3 b7b6
;
b2b3 a7a6 h2h3 c7c6
;
b2b3 a7a6 h2h3 d7d6
;
b2b3 a7a6 h2h3 e7e6
;
b2b3 a7a6 h2h3 f7f6
;
b2b3 a7a6 h2h3 g7g6
;
b2b3 a7a6 h2h3 h7h6
;
b2b3 a7a6 h2h3 b7b5
;
b2b3 a7a6 h2h3 c7c5
;
b2b3 a7a6 h2h3 d7d5
;
b2b3 a7a6 h2h3 e7e5
;
b2b3 a7a6 h2h3 f7f5
;
b2b3 a7a6 h2h3 g7g5
;
b2b3 a7a6 h2h3 h7h5
;
b2b3 a7a6 a2a4 b7b6
;
b2b3 a7a6 a2a4 c7c6
;
b2b3 a7a6 a2a4 d7d6
;
b2b3 a7a6 a2a4 e7e6
;
b2b3 a7a6 a2a4 f7f6
;
b2b3 a7a6 a2a4 g7g6
;
b2b3 a7a6 a2a4 h7h6
;
b2b3 a7a6 a2a4 b7b5
;
b2b3 a7a6 a2a4 c7c5
;
b2b3 a7a6 a2a4 d7d5
;
b2b3 a7a6 a2a4 e7e5
;
b2b3 a7a6 a2a4 f7f5
;
b2b3 a7a6 a2a4 g7g5
;
b2b3 a7a6 a2a4 h7h5
;
b2b3 a7a6 c2c4 b7b6
;
b2b3 a7a6 c2c4 c7c6
;
b2b3 a7a6 c2c4 d7d6
;
b2b3 a7a6 c2c4 e7e6
;
b2b3 a7a6 c2c4 f7f6
;
b2b3 a7a6 c2c4 g7g6
;
b2b3 a7a6 c2c4 h7h6
;
b2b3 a7a6 c2c4 b7b5
;
b2b3 a7a6 c2c4 c7c5
;
b2b3 a7a6 c2c4 d7d5
;
b2b3 a7a6 c2c4 e7e5
;
b2b3 a7a6 c2c4 f7f5
;
b2b3 a7a6 c2c4 g7g5
;
b2b3 a7a6 c2c4 h7h5
;
b2b3 a7a6 d2d4 b7b6
;
b2b3 a7a6 d2d4 c7c6
;
b2b3 a7a6 d2d4 d7d6
;
b2b3 a7a6 d2d4 e7e6
;
b2b3 a7a6 d2d4 f7f6
;
b2b3 a7a6 d2d4 g7g6
;
b2b3 a7a6 d2d4 h7h6
;
b2b3 a7a6 d2d4 b7b5
;
b2b3 a7a6 d2d4 c7c5
;
b2b3 a7a6 d2d4 d7d5
;
b2b3 a7a6 d2d4 e7e5
;
b2b3 a7a6 d2d4 f7f5
;
b2b3 a7a6 d2d4 g7g5
;
b2b3 a7a6 d2d4 h7h5
;
b2b3 a7a6 e2e4 b7b6
;
b2b3 a7a6 e2e4 c7c6
;
b2b3 a7a6 e2e4 d7d6
;
b2b3 a7a6 e2e4 e7e6
;
b2b3 a7a6 e2e4 f7f6
;
b2b3 a7a6 e2e4 g7g6
;
b2b3 a7a6 e2e4 h7h6
;
b2b3 a7a6 e2e4 b7b5
;
b2b3 a7a6 e2e4 c7c5
;
b2b3 a7a6 e2e4 d7d5
;
b2b3 a7a6 e2e4 e7e5
;
b2b3 a7a6 e2e4 f7f5
;
b2b3 a7a6 e2e4 g7g5
;
b2b3 a7a6 e2e4 h7h5
;
b2b3 a7a6 f2f4 b7b6
;
b2b3 a7a6 f2f4 c7c6
;
b2b3 a7a6 f2f4 d7d6
;
b2b3 a7a6 f2f4 e7e6
;
b2b3 a7a6 f2f4 f7f6
;
b2b3 a7a6 f2f4 g7g6
;
b2b3 a7a6 f2f4 h7h6
;
b2b3 a7a6 f2f4 b7b5
;
b2b3 a7a6 f2f4 c7c5
;
b2b3 a7a6 f2f4 d7d5
;
b2b3 a7a6 f2f4 e7e5
;
b2b3 a7a6 f2f4 f7f5
;
b2b3 a7a6 f2f4 g7g5
;
b2b3 a7a6 f2f4 h7h5
;
b2b3 a7a6 g2g4 b7b6
;
b2b3 a7a6 g2g4 c7c6
;
b2b3 a7a6 g2g4 d7d6
;
b2b3 a7a6 g2g4 e7e6
;
b2b3 a7a6 g2g4 f7f6
;
b2b3 a7a6 g2g4 g7g6
;
b2b3 a7a6 g2g4 h7h6
;
b2b3 a7a6 g2g4 b7b5
;
b2b3 a7a6 g2g4 c7c5
;
b2b3 a7a6 g2g4 d7d5
;
b2b3 a7a6 g2g4 e7e5
;
b2b3 a7a6 g2g4 f7f5
;
b2b3 a7a6 g2g4 g7g5
;
b2b3 a7a6 g2g4 h7h5
;
b2b3 a7a6 h2h4 b7b6
;
b2b3 a7a6 h2h4 c7c6
;
b2b3 a7a6 h2h4 d7d6
;
b2b3 a7a6 h2h4 e7e6
;
b2b3 a7a6 h2h4 f7f6
;
b2b3 a7a6 h2h4 g7g6
;
b2b3 a7a6 h2h4 h7h6
;
b2b3 a7a6 h2h4 b7b5
;
b2b3 a7a6 h2h4 c7c5
;
b2b3 a7a6 h2h4 d7d5
;
b2b3 a7a6 h2h4 e7e5
;
b2b3 a7a6 h2h4 f7f5
;
b2b3 a7a6 h2h4 g7g5
;
b2b3 a7a6 h2h4 h7h5
;
b2b3 b7b6 a2a3 a7a6
;
b2b3 b7b6 a2a3 c7c6
;
b2b3 b7b6 a2a3 d7d6
;
b2b3 b7b6 a2a3 e7e6
;
b2b3 b7b6 a2a3 f7f6
;
b2b3 b7b6 a2a3 g7g6
;
b2b3 b7b6 a2a3 h7h6
;
b2b3 b7b6 a2a3 a7a5
;
b2b3 b7b6 a2a3 c7c5
;
b2b3 b7b6 a2a3 d7d5
;
b2b3 b7b6 a2a3 e7e5
;
b2b3 b7b6 a2a3 f7f5
;
b2b3 b7b6 a2a3 g7g5
;
b2b3 b7b6 a2a3 h7h5
;
b2b3 b7b6 c2c3 a7a6
;
b2b3 b7b6 c2c3 c7c6
;
b2b3 b7b6 c2c3 d7d6
;
b2b3 b7b6 c2c3 e7e6
;
b2b3 b7b6 c2c3 f7f6
;
b2b3 b7b6 c2c3 g7g6
;
b2b3 b7b6 c2c3 h7h6
;
b2b3 b7b6 c2c3 a7a5
;
b2b3 b7b6 c2c3 c7c5
;
b2b3 b7b6 c2c3 d7d5
;
b2b3 b7b6 c2c3 e7e5
;
b2b3 b7b6 c2c3 f7f5
;
b2b3 b7b6 c2c3 g7g5
;
b2b3 b7b6 c2c3 h7h5
;
b2b3 b7b6 d2d3 a7a6
;
b2b3 b7b6 d2d3 c7c6
;
b2b3 b7b6 d2d3 d7d6
;
b2b3 b7b6 d2d3 e7e6
;
b2b3 b7b6 d2d3 f7f6
;
b2b3 b7b6 d2d3 g7g6
;
b2b3 b7b6 d2d3 h7h6
;
b2b3 b7b6 d2d3 a7a5
;
b2b3 b7b6 d2d3 c7c5
;
b2b3 b7b6 d2d3 d7d5
;
b2b3 b7b6 d2d3 e7e5
;
b2b3 b7b6 d2d3 f7f5
;
b2b3 b7b6 d2d3 g7g5
;
b2b3 b7b6 d2d3 h7h5
;
b2b3 b7b6 e2e3 a7a6
;
b2b3 b7b6 e2e3 c7c6
;
b2b3 b7b6 e2e3 d7d6
;
b2b3 b7b6 e2e3 e7e6
;
b2b3 b7b6 e2e3 f7f6
;
b2b3 b7b6 e2e3 g7g6
;
b2b3 b7b6 e2e3 h7h6
;
b2b3 b7b6 e2e3 a7a5
;
b2b3 b7b6 e2e3 c7c5
;
b2b3 b7b6 e2e3 d7d5
;
b2b3 b7b6 e2e3 e7e5
;
b2b3 b7b6 e2e3 f7f5
;
b2b3 b7b6 e2e3 g7g5
;
b2b3 b7b6 e2e3 h7h5
;
b2b3 b7b6 f2f3 a7a6
;
b2b3 b7b6 f2f3 c7c6
;
b2b3 b7b6 f2f3 d7d6
;
b2b3 b7b6 f2f3 e7e6
;
b2b3 b7b6 f2f3 f7f6
;
b2b3 b7b6 f2f3 g7g6
;
b2b3 b7b6 f2f3 h7h6
;
b2b3 b7b6 f2f3 a7a5
;
b2b3 b7b6 f2f3 c7c5
;
b2b3 b7b6 f2f3 d7d5
;
b2b3 b7b6 f2f3 e7e5
;
b2b3 b7b6 f2f3 f7f5
;
b2b3 b7b6 f2f3 g7g5
;
b2b3 b7b6 f2f3 h7h5
;
b2b3 b7b6 g2g3 a7a6
;
b2b3 b7b6 g2g3 c7c6
;
b2b3 b7b6 g2g3 d7d6
;
b2b3 b7b6 g2g3 e7e6
;
b2b3 b7b6 g2g3 f7f6
;
b2b3 b7b6 g2g3 g7g6
;
b2b3 b7b6 g2g3 h7h6
;
b2b3 b7b6 g2g3 a7a5
;
b2b3 b7b6 g2g3 c7c5
;
b2b3 b7b6 g2g3 d7d5
;
b2b3 b7b6 g2g3 e7e5
;
b2b3 b7b6 g2g3 f7f5
;
b2b3 b7b6 g2g3 g7g5
;
b2b3 b7b6 g2g3 h7h5
;
b2b3 b7b6 h2h3 a7a6
;
b2b3 b7b6 h2h3 c7c6
;
b2b3 b7b6 h2h3 d7d6
;
b2b3 b7b6 h2h3 e7e6
;
b2b3 b7b6 h2h3 f7f6
;
b2b3 b7b6 h2h3 g7g6
;
b2b3 b7b6 h2h3 h7h6
;
b2b3 b7b6 h2h3 a7a5
;
b2b3 b7b6 h2h3 c7c5
;
b2b3 b7b6 h2h3 d7d5
;
b2b3 b7b6 h2h3 e7e5
;
b2b3 b7b6 h2h3 f7f5
;
b2b3 b7b6 h2h3 g7g5
;
b2b3 b7b6 h2h3 h7h5
;
b2b3 b7b6 a2a4 a7a6
;
b2b3 b7b6 a2a4 c7c6
;
b2b3 b7b6 a2a4 d7d6
;
b2b3 b7b6 a2a4 e7e6
;
b2b3 b7b6 a2a4 f7f6
;
b2b3 b7b6 a2a4 g7g6
;
b2b3 b7b6 a2a4 h7h6
;
b2b3 b7b6 a2a4 a7a5
;
b2b3 b7b6 a2a4 c7c5
;
b2b3 b7b6 a2a4 d7d5
;
b2b3 b7b6 a2a4 e7e5
;
b2b3 b7b6 a2a4 f7f5
;
b2b3 b7b6 a2a4 g7g5
;
b2b3 b7b6 a2a4 h7h5
;
b2b3 b7b6 c2c4 a7a6
;
b2b3 b7b6 c2c4 c7c6
;
b2b3 b7b6 c2c4 d7d6
;
b2b3 b7b6 c2c4 e7e6
;
b2b3 b7b6 c2c4 f7f6
;
b2b3 b7b6 c2c4 g7g6
;
b2b3 b7b6 c2c4 h7h6
;
b2b3 b7b6 c2c4 a7a5
;
b2b3 b7b6 c2c4 c7c5
;
b2b3 b7b6 c2c4 d7d5
;
b2b3 b7b6 c2c4 e7e5
;
b2b3 b7b6 c2c4 f7f5
;
b2b3 b7b6 c2c4 g7g5
;
b2b3 b7b6 c2c4 h7h5
;
b2b3 b7b6 d2d4 a7a6
;
b2b3 b7b6 d2d4 c7c6
;
b2b3 b7b6 d2d4 d7d6
;
b2b3 b7b6 d2d4 e7e6
;
b2b3 b7b6 d2d4 f7f6
;
b2b3 b7b6 d2d4 g7g6
;
b2b3 b7b6 d2d4 h7h6
;
b2b3 b7b6 d2d4 a7a5
;
b2b3 b7b6 d2d4 c7c5
;
b2b3 b7b6 d2d4 d7d5
;
b2b3 b7b6 d2d4 e7e5
;
b2b3 b7b6 d2d4 f7f5
;
b2b3 b7b6 d2d4 g7g5
;
b2b3 b7b6 d2d4 h7h5
;
b2b3 b7b6 e2e4 a7a6
;
b2b3 b7b6 e2e4 c7c6
;
b2b3 b7b6 e2e4 d7d6
;
b2b3 b7b6 e2e4 e7e6
;
b2b3 b7b6 e2e4 f7f6
;
b2b3 b7b6 e2e4 g7g6
;
b2b3 b7b6 e2e4 h7h6
;
b2b3 b7b6 e2e4 a7a5
;
b2b3 b7b6 e2e4 c7c5
;
b2b3 b7b6 e2e4 d7d5
;
b2b3 b7b6 e2e4 e7e5
;
b2b3 b7b6 e2e4 f7f5
;
b2b3 b7b6 e2e4 g7g5
;
b2b3 b7b6 e2e4 h7h5
;
b2b3 b7b6 f2f4 a7a6
;
b2b3 b7b6 f2f4 c7c6
;
b2b3 b7b6 f2f4 d7d6
;
b2b3 b7b6 f2f4 e7e6
;
b2b3 b7b6 f2f4 f7f6
;
b2b3 b7b6 f2f4 g7g6
;
b2b3 b7b6 f2f4 h7h6
;
b2b3 b7b6 f2f4 a7a5
;
b2b3 b7b6 f2f4 c7c5
;
b2b3 b7b6 f2f4 d7d5
;
b2b3 b7b6 f2f4 e7e5
;
b2b3 b7b6 f2f4 f7f5
;
b2b3 b7b6 f2f4 g7g5
;
b2b3 b7b6 f2f4 h7h5
;
b2b3 b7b6 g2g4 a7a6
;
b2b3 b7b6 g2g4 c7c6
;
b2b3 b7b6 g2g4 d7d6
;
b2b3 b7b6 g2g4 e7e6
;
b2b3 b7b6 g2g4 f7f6
;
b2b3 b7b6 g2g4 g7g6
;
b2b3 b7b6 g2g4 h7h6
;
b2b3 b7b6 g2g4 a7a5
;
b2b3 b7b6 g2g4 c7c5
;
b2b3 b7b6 g2g4 d7d5
;
b2b3 b7b6 g2g4 e7e5
;
b2b3 b7b6 g2g4 f7f5
;
b2b3 b7b6 g2g4 g7g5
;
b2b3 b7b6 g2g4 h7h5
;
b2b3 b7b6 h2h4 a7a6
;
b2b3 b7b6 h2h4 c7c6
;
b2b3 b7b6 h2h4 d7d6
;
b2b3 b7b6 h2h4 e7e6
;
b2b3 b7b6 h2h4 f7f6
;
b2b3 b7b6 h2h4 g7g6
;
b2b3 b7b6 h2h4 h7h6
;
b2b3 b7b6 h2h4 a7a5
;
b2b3 b7b6 h2h4 c7c5
;
b2b3 b7b6 h2h4 d7d5
;
b2b3 b7b6 h2h4 e7e5
;
b2b3 b7b6 h2h4 f7f5
;
b2b3 b7b6 h2h4 g7g5
;
b2b3 b7b6 h2h4 h7h5
;
b2b3 c7c6 a2a3 a7a6
;
b2b3 c7c6 a2a3 b7b6
;
b2b3 c7c6 a2a3 d7d6
;
b2b3 c7c6 a2a3 e7e6
;
b2b3 c7c6 a2a3 f7f6
;
b2b3 c7c6 a2a3 g7g6
;
b2b3 c7c6 a2a3 h7h6
;
b2b3 c7c6 a2a3 a7a5
;
b2b3 c7c6 a2a3 b7b5
;
b2b3 c7c6 a2a3 d7d5
;
b2b3 c7c6 a2a3 e7e5
;
b2b3 c7c6 a2a3 f7f5
;
b2b3 c7c6 a2a3 g7g5
;
b2b3 c7c6 a2a3 h7h5
;
b2b3 c7c6 c2c3 a7a6
;
b2b3 c7c6 c2c3 b7b6
;
b2b3 c7c6 c2c3 d7d6
;
b2b3 c7c6 c2c3 e7e6
;
b2b3 c7c6 c2c3 f7f6
;
b2b3 c7c6 c2c3 g7g6
;
b2b3 c7c6 c2c3 h7h6
;
b2b3 c7c6 c2c3 a7a5
;
b2b3 c7c6 c2c3 b7b5
;
b2b3 c7c6 c2c3 d7d5
;
b2b3 c7c6 c2c3 e7e5
;
b2b3 c7c6 c2c3 f7f5
;
b2b3 c7c6 c2c3 g7g5
;
b2b3 c7c6 c2c3 h7h5
;
b2b3 c7c6 d2d3 a7a6
;
b2b3 c7c6 d2d3 b7b6
;
b2b3 c7c6 d2d3 d7d6
;
b2b3 c7c6 d2d3 e7e6
;
b2b3 c7c6 d2d3 f7f6
;
b2b3 c7c6 d2d3 g7g6
;
b2b3 c7c6 d2d3 h7h6
;
b2b3 c7c6 d2d3 a7a5
;
b2b3 c7c6 d2d3 b7b5
;
b2b3 c7c6 d2d3 d7d5
;
b2b3 c7c6 d2d3 e7e5
;
b2b3 c7c6 d2d3 f7f5
;
b2b3 c7c6 d2d3 g7g5
;
b2b3 c7c6 d2d3 h7h5
;
b2b3 c7c6 e2e3 a7a6
;
b2b3 c7c6 e2e3 b7b6
;
b2b3 c7c6 e2e3 d7d6
;
b2b3 c7c6 e2e3 e7e6
;
b2b3 c7c6 e2e3 f7f6
;
b2b3 c7c6 e2e3 g7g6
;
b2b3 c7c6 e2e3 h7h6
;
b2b3 c7c6 e2e3 a7a5
;
b2b3 c7c6 e2e3 b7b5
;
b2b3 c7c6 e2e3 d7d5
;
b2b3 c7c6 e2e3 e7e5
;
b2b3 c7c6 e2e3 f7f5
;
b2b3 c7c6 e2e3 g7g5
;
b2b3 c7c6 e2e3 h7h5
;
b2b3 c7c6 f2f3 a7a6
;
b2b3 c7c6 f2f3 b7b6
;
b2b3 c7c6 f2f3 d7d6
;
b2b3 c7c6 f2f3 e7e6
;
b2b3 c7c6 f2f3 f7f6
;
b2b3 c7c6 f2f3 g7g6
;
b2b3 c7c6 f2f3 h7h6
;
b2b3 c7c6 f2f3 a7a5
;
b2b3 c7c6 f2f3 b7b5
;
b2b3 c7c6 f2f3 d7d5
;
b2b3 c7c6 f2f3 e7e5
;
b2b3 c7c6 f2f3 f7f5
;
b2b3 c7c6 f2f3 g7g5
;
b2b3 c7c6 f2f3 h7h5
;
b2b3 c7c6 g2g3 a7a6
;
b2b3 c7c6 g2g3 b7b6
;
b2b3 c7c6 g2g3 d7d6
;
b2b3 c7c6 g2g3 e7e6
;
b2b3 c7c6 g2g3 f7f6
;
b2b3 c7c6 g2g3 g7g6
;
b2b3 c7c6 g2g3 h7h6
;
b2b3 c7c6 g2g3 a7a5
;
b2b3 c7c6 g2g3 b7b5
;
b2b3 c7c6 g2g3 d7d5
;
b2b3 c7c6 g2g3 e7e5
;
b2b3 c7c6 g2g3 f7f5
;
b2b3 c7c6 g2g3 g7g5
;
b2b3 c7c6 g2g3 h7h5
;
b2b3 c7c6 h2h3 a7a6
;
b2b3 c7c6 h2h3 b7b6
;
b2b3 c7c6 h2h3 d7d6
;
b2b3 c7c6 h2h3 e7e6
;
b2b3 c7c6 h2h3 f7f6
;
b2b3 c7c6 h2h3 g7g6
;
b2b3 c7c6 h2h3 h7h6
;
b2b3 c7c6 h2h3 a7a5
;
b2b3 c7c6 h2h3 b7b5
;
b2b3 c7c6 h2h3 d7d5
;
b2b3 c7c6 h2h3 e7e5
;
b2b3 c7c6 h2h3 f7f5
;
b2b3 c7c6 h2h3 g7g5
;
b2b3 c7c6 h2h3 h7h5
;
b2b3 c7c6 a2a4 a7a6
;
b2b3 c7c6 a2a4 b7b6
;
b2b3 c7c6 a2a4 d7d6
;
b2b3 c7c6 a2a4 e7e6
;
b2b3 c7c6 a2a4 f7f6
;
b2b3 c7c6 a2a4 g7g6
;
b2b3 c7c6 a2a4 h7h6
;
b2b3 c7c6 a2a4 a7a5
;
b2b3 c7c6 a2a4 b7b5
;
b2b3 c7c6 a2a4 d7d5
;
b2b3 c7c6 a2a4 e7e5
;
b2b3 c7c6 a2a4 f7f5
;
b2b3 c7c6 a2a4 g7g5
;
b2b3 c7c6 a2a4 h7h5
;
b2b3 c7c6 c2c4 a7a6
;
b2b3 c7c6 c2c4 b7b6
;
b2b3 c7c6 c2c4 d7d6
;
b2b3 c7c6 c2c4 e7e6
;
b2b3 c7c6 c2c4 f7f6
;
b2b3 c7c6 c2c4 g7g6
;
b2b3 c7c6 c2c4 h7h6
;
b2b3 c7c6 c2c4 a7a5
;
b2b3 c7c6 c2c4 b7b5
;
b2b3 c7c6 c2c4 d7d5
;
b2b3 c7c6 c2c4 e7e5
;
b2b3 c7c6 c2c4 f7f5
;
b2b3 c7c6 c2c4 g7g5
;
b2b3 c7c6 c2c4 h7h5
;
b2b3 c7c6 d2d4 a7a6
;
b2b3 c7c6 d2d4 b7b6
;
b2b3 c7c6 d2d4 d7d6
;
b2b3 c7c6 d2d4 e7e6
;
b2b3 c7c6 d2d4 f7f6
;
b2b3 c7c6 d2d4 g7g6
;
b2b3 c7c6 d2d4 h7h6
;
b2b3 c7c6 d2d4 a7a5
;
b2b3 c7c6 d2d4 b7b5
;
b2b3 c7c6 d2d4 d7d5
;
b2b3 c7c6 d2d4 e7e5
;
b2b3 c7c6 d2d4 f7f5
;
b2b3 c7c6 d2d4 g7g5
;
b2b3 c7c6 d2d4 h7h5
;
b2b3 c7c6 e2e4 a7a6
;
b2b3 c7c6 e2e4 b7b6
;
b2b3 c7c6 e2e4 d7d6
;
b2b3 c7c6 e2e4 e7e6
;
b2b3 c7c6 e2e4 f7f6
;
b2b3 c7c6 e2e4 g7g6
;
b2b3 c7c6 e2e4 h7h6
;
b2b3 c7c6 e2e4 a7a5
;
b2b3 c7c6 e2e4 b7b5
;
b2b3 c7c6 e2e4 d7d5
;
b2b3 c7c6 e2e4 e7e5
;
b2b3 c7c6 e2e4 f7f5
;
b2b3 c7c6 e2e4 g7g5
;
b2b3 c7c6 e2e4 h7h5
;
b2b3 c7c6 f2f4 a7a6
;
b2b3 c7c6 f2f4 b7b6
;
b2b3 c7c6 f2f4 d7d6
;
b2b3 c7c6 f2f4 e7e6
;
b2b3 c7c6 f2f4 f7f6
;
b2b3 c7c6 f2f4 g7g6
;
b2b3 c7c6 f2f4 h7h6
;
b2b3 c7c6 f2f4 a7a5
;
b2b3 c7c6 f2f4 b7b5
;
b2b3 c7c6 f2f4 d7d5
;
b2b3 c7c6 f2f4 e7e5
;
b2b3 c7c6 f2f4 f7f5
;
b2b3 c7c6 f2f4 g7g5
;
b2b3 c7c6 f2f4 h7h5
;
b2b3 c7c6 g2g4 a7a6
;
b2b3 c7c6 g2g4 b7b6
;
b2b3 c7c6 g2g4 d7d6
;
b2b3 c7c6 g2g4 e7e6
;
b2b3 c7c6 g2g4 f7f6
;
b2b3 c7c6 g2g4 g7g6
;
b2b3 c7c6 g2g4 h7h6
;
b2b3 c7c6 g2g4 a7a5
;
b2b3 c7c6 g2g4 b7b5
;
b2b3 c7c6 g2g4 d7d5
;
b2b3 c7c6 g2g4 e7e5
;
b2b3 c7c6 g2g4 f7f5
;
b2b3 c7c6 g2g4 g7g5
;
b2b3 c7c6 g2g4 h7h5
;
b2b3 c7c6 h2h4 a7a6
;
b2b3 c7c6 h2h4 b7b6
;
b2b3 c7c6 h2h4 d7d6
;
b2b3 c7c6 h2h4 e7e6
;
b2b3 c7c6 h2h4 f7f6
;
b2b3 c7c6 h2h4 g7g6
;
b2b3 c7c6 h2h4 h7h6
;
b2b3 c7c6 h2h4 a7a5
;
b2b3 c7c6 h2h4 b7b5
;
b2b3 c7c6 h2h4 d7d5
;
b2b3 c7c6 h2h4 e7e5
;
b2b3 c7c6 h2h4 f7f5
;
b2b3 c7c6 h2h4 g7g5
;
b2b3 c7c6 h2h4 h7h5
;
b2b3 d7d6 a2a3 a7a6
;
b2b3 d7d6 a2a3 b7b6
;
b2b3 d7d6 a2a3 c7c6
;
b2b3 d7d6 a2a3 e7e6
;
b2b3 d7d6 a2a3 f7f6
;
b2b3 d7d6 a2a3 g7g6
;
b2b3 d7d6 a2a3 h7h6
;
b2b3 d7d6 a2a3 a7a5
;
b2b3 d7d6 a2a3 b7b5
;
b2b3 d7d6 a2a3 c7c5
;
b2b3 d7d6 a2a3 e7e5
;
b2b3 d7d6 a2a3 f7f5
;
b2b3 d7d6 a2a3 g7g5
;
b2b3 d7d6 a2a3 h7h5
;
b2b3 d7d6 c2c3 a7a6
;
b2b3 d7d6 c2c3 b7b6
;
b2b3 d7d6 c2c3 c7c6
;
b2b3 d7d6 c2c3 e7e6
;
b2b3 d7d6 c2c3 f7f6
;
b2b3 d7d6 c2c3 g7g6
;
b2b3 d7d6 c2c3 h7h6
;
b2b3 d7d6 c2c3 a7a5
;
b2b3 d7d6 c2c3 b7b5
;
b2b3 d7d6 c2c3 c7c5
;
b2b3 d7d6 c2c3 e7e5
;
b2b3 d7d6 c2c3 f7f5
;
b2b3 d7d6 c2c3 g7g5
;
b2b3 d7d6 c2c3 h7h5
;
b2b3 d7d6 d2d3 a7a6
;
b2b3 d7d6 d2d3 b7b6
;
b2b3 d7d6 d2d3 c7c6
;
b2b3 d7d6 d2d3 e7e6
;
b2b3 d7d6 d2d3 f7f6
;
b2b3 d7d6 d2d3 g7g6
;
b2b3 d7d6 d2d3 h7h6
;
b2b3 d7d6 d2d3 a7a5
;
b2b3 d7d6 d2d3 b7b5
;
b2b3 d7d6 d2d3 c7c5
;
b2b3 d7d6 d2d3 e7e5
;
b2b3 d7d6 d2d3 f7f5
;
b2b3 d7d6 d2d3 g7g5
;
b2b3 d7d6 d2d3 h7h5
;
b2b3 d7d6 e2e3 a7a6
;
b2b3 d7d6 e2e3 b7b6
;
b2b3 d7d6 e2e3 c7c6
;
b2b3 d7d6 e2e3 e7e6
;
b2b3 d7d6 e2e3 f7f6
;
b2b3 d7d6 e2e3 g7g6
;
b2b3 d7d6 e2e3 h7h6
;
b2b3 d7d6 e2e3 a7a5
;
b2b3 d7d6 e2e3 b7b5
;
b2b3 d7d6 e2e3 c7c5
;
b2b3 d7d6 e2e3 e7e5
;
b2b3 d7d6 e2e3 f7f5
;
b2b3 d7d6 e2e3 g7g5
;
b2b3 d7d6 e2e3 h7h5
;
b2b3 d7d6 f2f3 a7a6
;
b2b3 d7d6 f2f3 b7b6
;
b2b3 d7d6 f2f3 c7c6
;
b2b3 d7d6 f2f3 e7e6
;
b2b3 d7d6 f2f3 f7f6
;
b2b3 d7d6 f2f3 g7g6
;
b2b3 d7d6 f2f3 h7h6
;
b2b3 d7d6 f2f3 a7a5
;
b2b3 d7d6 f2f3 b7b5
;
b2b3 d7d6 f2f3 c7c5
;
b2b3 d7d6 f2f3 e7e5
;
b2b3 d7d6 f2f3 f7f5
;
b2b3 d7d6 f2f3 g7g5
;
b2b3 d7d6 f2f3 h7h5
;
b2b3 d7d6 g2g3 a7a6
;
b2b3 d7d6 g2g3 b7b6
;
b2b3 d7d6 g2g3 c7c6
;
b2b3 d7d6 g2g3 e7e6
;
b2b3 d7d6 g2g3 f7f6
;
b2b3 d7d6 g2g3 g7g6
;
b2b3 d7d6 g2g3 h7h6
;
b2b3 d7d6 g2g3 a7a5
;
b2b3 d7d6 g2g3 b7b5
;
b2b3 d7d6 g2g3 c7c5
;
b2b3 d7d6 g2g3 e7e5
;
b2b3 d7d6 g2g3 f7f5
;
b2b3 d7d6 g2g3 g7g5
;
b2b3 d7d6 g2g3 h7h5
;
b2b3 d7d6 h2h3 a7a6
;
b2b3 d7d6 h2h3 b7b6
;
b2b3 d7d6 h2h3 c7c6
;
b2b3 d7d6 h2h3 e7e6
;
b2b3 d7d6 h2h3 f7f6
;
b2b3 d7d6 h2h3 g7g6
;
b2b3 d7d6 h2h3 h7h6
;
b2b3 d7d6 h2h3 a7a5
;
b2b3 d7d6 h2h3 b7b5
;
b2b3 d7d6 h2h3 c7c5
;
b2b3 d7d6 h2h3 e7e5
;
b2b3 d7d6 h2h3 f7f5
;
b2b3 d7d6 h2h3 g7g5
;
b2b3 d7d6 h2h3 h7h5
;
b2b3 d7d6 a2a4 a7a6
;
b2b3 d7d6 a2a4 b7b6
;
b2b3 d7d6 a2a4 c7c6
;
b2b3 d7d6 a2a4 e7e6
;
b2b3 d7d6 a2a4 f7f6
;
b2b3 d7d6 a2a4 g7g6
;
b2b3 d7d6 a2a4 h7h6
;
b2b3 d7d6 a2a4 a7a5
;
b2b3 d7d6 a2a4 b7b5
;
b2b3 d7d6 a2a4 c7c5
;
b2b3 d7d6 a2a4 e7e5
;
b2b3 d7d6 a2a4 f7f5
;
b2b3 d7d6 a2a4 g7g5
;
b2b3 d7d6 a2a4 h7h5
;
b2b3 d7d6 c2c4 a7a6
;
b2b3 d7d6 c2c4 b7b6
;
b2b3 d7d6 c2c4 c7c6
;
b2b3 d7d6 c2c4 e7e6
;
b2b3 d7d6 c2c4 f7f6
;
b2b3 d7d6 c2c4 g7g6
;
b2b3 d7d6 c2c4 h7h6
;
b2b3 d7d6 c2c4 a7a5
;
b2b3 d7d6 c2c4 b7b5
;
b2b3 d7d6 c2c4 c7c5
;
b2b3 d7d6 c2c4 e7e5
;
b2b3 d7d6 c2c4 f7f5
;
b2b3 d7d6 c2c4 g7g5
;
b2b3 d7d6 c2c4 h7h5
;
b2b3 d7d6 d2d4 a7a6
;
b2b3 d7d6 d2d4 b7b6
;
b2b3 d7d6 d2d4 c7c6
;
b2b3 d7d6 d2d4 e7e6
;
b2b3 d7d6 d2d4 f7f6
;
b2b3 d7d6 d2d4 g7g6
;
b2b3 d7d6 d2d4 h7h6
;
b2b3 d7d6 d2d4 a7a5
;
b2b3 d7d6 d2d4 b7b5
;
b2b3 d7d6 d2d4 c7c5
;
b2b3 d7d6 d2d4 e7e5
;
b2b3 d7d6 d2d4 f7f5
;
b2b3 d7d6 d2d4 g7g5
;
b2b3 d7d6 d2d4 h7h5
;
b2b3 d7d6 e2e4 a7a6
;
b2b3 d7d6 e2e4 b7b6
;
b2b3 d7d6 e2e4 c7c6
;
b2b3 d7d6 e2e4 e7e6
;
b2b3 d7d6 e2e4 f7f6
;
b2b3 d7d6 e2e4 g7g6
;
b2b3 d7d6 e2e4 h7h6
;
b2b3 d7d6 e2e4 a7a5
;
b2b3 d7d6 e2e4 b7b5
;
b2b3 d7d6 e2e4 c7c5
;
b2b3 d7d6 e2e4 e7e5
;
b2b3 d7d6 e2e4 f7f5
;
b2b3 d7d6 e2e4 g7g5
;
b2b3 d7d6 e2e4 h7h5
;
b2b3 d7d6 f2f4 a7a6
;
b2b3 d7d6 f2f4 b7b6
;
b2b3 d7d6 f2f4 c7c6
;
b2b3 d7d6 f2f4 e7e6
;
b2b3 d7d6 f2f4 f7f6
;
b2b3 d7d6 f2f4 g7g6
;
b2b3 d7d6 f2f4 h7h6
;
b2b3 d7d6 f2f4 a7a5
;
b2b3 d7d6 f2f4 b7b5
;
b2b3 d7d6 f2f4 c7c5
;
b2b3 d7d6 f2f4 e7e5
;
b2b3 d7d6 f2f4 f7f5
;
b2b3 d7d6 f2f4 g7g5
;
b2b3 d7d6 f2f4 h7h5
;
b2b3 d7d6 g2g4 a7a6
;
b2b3 d7d6 g2g4 b7b6
;
b2b3 d7d6 g2g4 c7c6
;
b2b3 d7d6 g2g4 e7e6
;
b2b3 d7d6 g2g4 f7f6
;
b2b3 d7d6 g2g4 g7g6
;
b2b3 d7d6 g2g4 h7h6
;
b2b3 d7d6 g2g4 a7a5
;
b2b3 d7d6 g2g4 b7b5
;
b2b3 d7d6 g2g4 c7c5
;
b2b3 d7d6 g2g4 e7e5
;
b2b3 d7d6 g2g4 f7f5
;
b2b3 d7d6 g2g4 g7g5
;
b2b3 d7d6 g2g4 h7h5
;
b2b3 d7d6 h2h4 a7a6
;
b2b3 d7d6 h2h4 b7b6
;
b2b3 d7d6 h2h4 c7c6
;
b2b3 d7d6 h2h4 e7e6
;
b2b3 d7d6 h2h4 f7f6
;
b2b3 d7d6 h2h4 g7g6
;
b2b3 d7d6 h2h4 h7h6
;
b2b3 d7d6 h2h4 a7a5
;
b2b3 d7d6 h2h4 b7b5
;
b2b3 d7d6 h2h4 c7c5
;
b2b3 d7d6 h2h4 e7e5
;
b2b3 d7d6 h2h4 f7f5
;
b2b3 d7d6 h2h4 g7g5
;
b2b3 d7d6 h2h4 h7h5
;
b2b3 e7e6 a2a3 a7a6
;
b2b3 e7e6 a2a3 b7b6
;
b2b3 e7e6 a2a3 c7c6
;
b2b3 e7e6 a2a3 d7d6
;
b2b3 e7e6 a2a3 f7f6
;
b2b3 e7e6 a2a3 g7g6
;
b2b3 e7e6 a2a3 h7h6
;
b2b3 e7e6 a2a3 a7a5
;
b2b3 e7e6 a2a3 b7b5
;
b2b3 e7e6 a2a3 c7c5
;
b2b3 e7e6 a2a3 d7d5
;
b2b3 e7e6 a2a3 f7f5
;
b2b3 e7e6 a2a3 g7g5
;
b2b3 e7e6 a2a3 h7h5
;
b2b3 e7e6 c2c3 a7a6
;
b2b3 e7e6 c2c3 b7b6
;
b2b3 e7e6 c2c3 c7c6
;
b2b3 e7e6 c2c3 d7d6
;
b2b3 e7e6 c2c3 f7f6
;
b2b3 e7e6 c2c3 g7g6
;
b2b3 e7e6 c2c3 h7h6
;
b2b3 e7e6 c2c3 a7a5
;
b2b3 e7e6 c2c3 b7b5
;
b2b3 e7e6 c2c3 c7c5
;
b2b3 e7e6 c2c3 d7d5
;
b2b3 e7e6 c2c3 f7f5
;
b2b3 e7e6 c2c3 g7g5
;
b2b3 e7e6 c2c3 h7h5
;
b2b3 e7e6 d2d3 a7a6
;
b2b3 e7e6 d2d3 b7b6
;
b2b3 e7e6 d2d3 c7c6
;
b2b3 e7e6 d2d3 d7d6
;
b2b3 e7e6 d2d3 f7f6
;
b2b3 e7e6 d2d3 g7g6
;
b2b3 e7e6 d2d3 h7h6
;
b2b3 e7e6 d2d3 a7a5
;
b2b3 e7e6 d2d3 b7b5
;
b2b3 e7e6 d2d3 c7c5
;
b2b3 e7e6 d2d3 d7d5
;
b2b3 e7e6 d2d3 f7f5
;
b2b3 e7e6 d2d3 g7g5
;
b2b3 e7e6 d2d3 h7h5
;
b2b3 e7e6 e2e3 a7a6
;
b2b3 e7e6 e2e3 b7b6
;
b2b3 e7e6 e2e3 c7c6
;
b2b3 e7e6 e2e3 d7d6
;
b2b3 e7e6 e2e3 f7f6
;
b2b3 e7e6 e2e3 g7g6
;
b2b3 e7e6 e2e3 h7h6
;
b2b3 e7e6 e2e3 a7a5
;
b2b3 e7e6 e2e3 b7b5
;
b2b3 e7e6 e2e3 c7c5
;
b2b3 e7e6 e2e3 d7d5
;
b2b3 e7e6 e2e3 f7f5
;
b2b3 e7e6 e2e3 g7g5
;
b2b3 e7e6 e2e3 h7h5
;
b2b3 e7e6 f2f3 a7a6
;
b2b3 e7e6 f2f3 b7b6
;
b2b3 e7e6 f2f3 c7c6
;
b2b3 e7e6 f2f3 d7d6
;
b2b3 e7e6 f2f3 f7f6
;
b2b3 e7e6 f2f3 g7g6
;
b2b3 e7e6 f2f3 h7h6
;
b2b3 e7e6 f2f3 a7a5
;
b2b3 e7e6 f2f3 b7b5
;
b2b3 e7e6 f2f3 c7c5
;
b2b3 e7e6 f2f3 d7d5
;
b2b3 e7e6 f2f3 f7f5
;
b2b3 e7e6 f2f3 g7g5
;
b2b3 e7e6 f2f3 h7h5
;
b2b3 e7e6 g2g3 a7a6
;
b2b3 e7e6 g2g3 b7b6
;
b2b3 e7e6 g2g3 c7c6
;
b2b3 e7e6 g2g3 d7d6
;
b2b3 e7e6 g2g3 f7f6
;
b2b3 e7e6 g2g3 g7g6
;
b2b3 e7e6 g2g3 h7h6
;
b2b3 e7e6 g2g3 a7a5
;
b2b3 e7e6 g2g3 b7b5
;
b2b3 e7e6 g2g3 c7c5
;
b2b3 e7e6 g2g3 d7d5
;
b2b3 e7e6 g2g3 f7f5
;
b2b3 e7e6 g2g3 g7g5
;
b2b3 e7e6 g2g3 h7h5
;
b2b3 e7e6 h2h3 a7a6
;
b2b3 e7e6 h2h3 b7b6
;
b2b3 e7e6 h2h3 c7c6
;
b2b3 e7e6 h2h3 d7d6
;
b2b3 e7e6 h2h3 f7f6
;
b2b3 e7e6 h2h3 g7g6
;
b2b3 e7e6 h2h3 h7h6
;
b2b3 e7e6 h2h3 a7a5
;
b2b3 e7e6 h2h3 b7b5
;
b2b3 e7e6 h2h3 c7c5
;
b2b3 e7e6 h2h3 d7d5
;
b2b3 e7e6 h2h3 f7f5
;
b2b3 e7e6 h2h3 g7g5
;
b2b3 e7e6 h2h3 h7h5
;
b2b3 e7e6 a2a4 a7a6
;
b2b3 e7e6 a2a4 b7b6
;
b2b3 e7e6 a2a4 c7c6
;
b2b3 e7e6 a2a4 d7d6
;
b2b3 e7e6 a2a4 f7f6
;
b2b3 e7e6 a2a4 g7g6
;
b2b3 e7e6 a2a4 h7h6
;
b2b3 e7e6 a2a4 a7a5
;
b2b3 e7e6 a2a4 b7b5
;
b2b3 e7e6 a2a4 c7c5
;
b2b3 e7e6 a2a4 d7d5
;
b2b3 e7e6 a2a4 f7f5
;
b2b3 e7e6 a2a4 g7g5
;
b2b3 e7e6 a2a4 h7h5
;
b2b3 e7e6 c2c4 a7a6
;
b2b3 e7e6 c2c4 b7b6
;
b2b3 e7e6 c2c4 c7c6
;
b2b3 e7e6 c2c4 d7d6
;
b2b3 e7e6 c2c4 f7f6
;
b2b3 e7e6 c2c4 g7g6
;
b2b3 e7e6 c2c4 h7h6
;
b2b3 e7e6 c2c4 a7a5
;
b2b3 e7e6 c2c4 b7b5
;
b2b3 e7e6 c2c4 c7c5
;
b2b3 e7e6 c2c4 d7d5
;
b2b3 e7e6 c2c4 f7f5
;
b2b3 e7e6 c2c4 g7g5
;
b2b3 e7e6 c2c4 h7h5
;
b2b3 e7e6 d2d4 a7a6
;
b2b3 e7e6 d2d4 b7b6
;
b2b3 e7e6 d2d4 c7c6
;
b2b3 e7e6 d2d4 d7d6
;
b2b3 e7e6 d2d4 f7f6
;
b2b3 e7e6 d2d4 g7g6
;
b2b3 e7e6 d2d4 h7h6
;
b2b3 e7e6 d2d4 a7a5
;
b2b3 e7e6 d2d4 b7b5
;
b2b3 e7e6 d2d4 c7c5
;
b2b3 e7e6 d2d4 d7d5
;
b2b3 e7e6 d2d4 f7f5
;
b2b3 e7e6 d2d4 g7g5
;
b2b3 e7e6 d2d4 h7h5
;
b2b3 e7e6 e2e4 a7a6
;
b2b3 e7e6 e2e4 b7b6
;
b2b3 e7e6 e2e4 c7c6
;
b2b3 e7e6 e2e4 d7d6
;
b2b3 e7e6 e2e4 f7f6
;
b2b3 e7e6 e2e4 g7g6
;
b2b3 e7e6 e2e4 h7h6
;
b2b3 e7e6 e2e4 a7a5
;
b2b3 e7e6 e2e4 b7b5
;
b2b3 e7e6 e2e4 c7c5
;
b2b3 e7e6 e2e4 d7d5
;
b2b3 e7e6 e2e4 f7f5
;
b2b3 e7e6 e2e4 g7g5
;
b2b3 e7e6 e2e4 h7h5
;
b2b3 e7e6 f2f4 a7a6
;
b2b3 e7e6 f2f4 b7b6
;
b2b3 e7e6 f2f4 c7c6
;
b2b3 e7e6 f2f4 d7d6
;
b2b3 e7e6 f2f4 f7f6
;
b2b3 e7e6 f2f4 g7g6
;
b2b3 e7e6 f2f4 h7h6
;
b2b3 e7e6 f2f4 a7a5
;
b2b3 e7e6 f2f4 b7b5
;
b2b3 e7e6 f2f4 c7c5
;
b2b3 e7e6 f2f4 d7d5
;
b2b3 e7e6 f2f4 f7f5
;
b2b3 e7e6 f2f4 g7g5
;
b2b3 e7e6 f2f4 h7h5
;
b2b3 e7e6 g2g4 a7a6
;
b2b3 e7e6 g2g4 b7b6
;
b2b3 e7e6 g2g4 c7c6
;
b2b3 e7e6 g2g4 d7d6
;
b2b3 e7e6 g2g4 f7f6
;
b2b3 e7e6 g2g4 g7g6
;
b2b3 e7e6 g2g4 h7h6
;
b2b3 e7e6 g2g4 a7a5
;
b2b3 e7e6 g2g4 b7b5
;
b2b3 e7e6 g2g4 c7c5
;
b2b3 e7e6 g2g4 d7d5
;
b2b3 e7e6 g2g4 f7f5
;
b2b3 e7e6 g2g4 g7g5
;
b2b3 e7e6 g2g4 h7h5
;
b2b3 e7e6 h2h4 a7a6
;
b2b3 e7e6 h2h4 b7b6
;
b2b3 e7e6 h2h4 c7c6
;
b2b3 e7e6 h2h4 d7d6
;
b2b3 e7e6 h2h4 f7f6
;
b2b3 e7e6 h2h4 g7g6
;
b2b3 e7e6 h2h4 h7h6
;
b2b3 e7e6 h2h4 a7a5
;
b2b3 e7e6 h2h4 b7b5
;
b2b3 e7e6 h2h4 c7c5
;
b2b3 e7e6 h2h4 d7d5
;
b2b3 e7e6 h2h4 f7f5
;
b2b3 e7e6 h2h4 g7g5
;
b2b3 e7e6 h2h4 h7h5
;
b2b3 f7f6 a2a3 a7a6
;
b2b3 f7f6 a2a3 b7b6
;
b2b3 f7f6 a2a3 c7c6
;
b2b3 f7f6 a2a3 d7d6
;
b2b3 f7f6 a2a3 e7e6
;
b2b3 f7f6 a2a3 g7g6
;
b2b3 f7f6 a2a3 h7h6
;
b2b3 f7f6 a2a3 a7a5
;
b2b3 f7f6 a2a3 b7b5
;
b2b3 f7f6 a2a3 c7c5
;
b2b3 f7f6 a2a3 d7d5
;
b2b3 f7f6 a2a3 e7e5
;
b2b3 f7f6 a2a3 g7g5
;
b2b3 f7f6 a2a3 h7h5
;
b2b3 f7f6 c2c3 a7a6
;
b2b3 f7f6 c2c3 b7b6
;
b2b3 f7f6 c2c3 c7c6
;
b2b3 f7f6 c2c3 d7d6
;
b2b3 f7f6 c2c3 e7e6
;
b2b3 f7f6 c2c3 g7g6
;
b2b3 f7f6 c2c3 h7h6
;
b2b3 f7f6 c2c3 a7a5
;
b2b3 f7f6 c2c3 b7b5
;
b2b3 f7f6 c2c3 c7c5
;
b2b3 f7f6 c2c3 d7d5
;
b2b3 f7f6 c2c3 e7e5
;
b2b3 f7f6 c2c3 g7g5
;
b2b3 f7f6 c2c3 h7h5
;
b2b3 f7f6 d2d3 a7a6
;
b2b3 f7f6 d2d3 b7b6
;
b2b3 f7f6 d2d3 c7c6
;
b2b3 f7f6 d2d3 d7d6
;
b2b3 f7f6 d2d3 e7e6
;
b2b3 f7f6 d2d3 g7g6
;
b2b3 f7f6 d2d3 h7h6
;
b2b3 f7f6 d2d3 a7a5
;
b2b3 f7f6 d2d3 b7b5
;
b2b3 f7f6 d2d3 c7c5
;
b2b3 f7f6 d2d3 d7d5
;
b2b3 f7f6 d2d3 e7e5
;
b2b3 f7f6 d2d3 g7g5
;
b2b3 f7f6 d2d3 h7h5
;
b2b3 f7f6 e2e3 a7a6
;
b2b3 f7f6 e2e3 b7b6
;
b2b3 f7f6 e2e3 c7c6
;
b2b3 f7f6 e2e3 d7d6
;
b2b3 f7f6 e2e3 e7e6
;
b2b3 f7f6 e2e3 g7g6
;
b2b3 f7f6 e2e3 h7h6
;
b2b3 f7f6 e2e3 a7a5
;
b2b3 f7f6 e2e3 b7b5
;
b2b3 f7f6 e2e3 c7c5
;
b2b3 f7f6 e2e3 d7d5
;
b2b3 f7f6 e2e3 e7e5
;
b2b3 f7f6 e2e3 g7g5
;
b2b3 f7f6 e2e3 h7h5
;
b2b3 f7f6 f2f3 a7a6
;
b2b3 f7f6 f2f3 b7b6
;
b2b3 f7f6 f2f3 c7c6
;
b2b3 f7f6 f2f3 d7d6
;
b2b3 f7f6 f2f3 e7e6
;
b2b3 f7f6 f2f3 g7g6
;
b2b3 f7f6 f2f3 h7h6
;
b2b3 f7f6 f2f3 a7a5
;
b2b3 f7f6 f2f3 b7b5
;
b2b3 f7f6 f2f3 c7c5
;
b2b3 f7f6 f2f3 d7d5
;
b2b3 f7f6 f2f3 e7e5
;
b2b3 f7f6 f2f3 g7g5
;
b2b3 f7f6 f2f3 h7h5
;
b2b3 f7f6 g2g3 a7a6
;
b2b3 f7f6 g2g3 b7b6
;
b2b3 f7f6 g2g3 c7c6
;
b2b3 f7f6 g2g3 d7d6
;
b2b3 f7f6 g2g3 e7e6
;
b2b3 f7f6 g2g3 g7g6
;
b2b3 f7f6 g2g3 h7h6
;
b2b3 f7f6 g2g3 a7a5
;
b2b3 f7f6 g2g3 b7b5
;
b2b3 f7f6 g2g3 c7c5
;
b2b3 f7f6 g2g3 d7d5
;
b2b3 f7f6 g2g3 e7e5
;
b2b3 f7f6 g2g3 g7g5
;
b2b3 f7f6 g2g3 h7h5
;
b2b3 f7f6 h2h3 a7a6
;
b2b3 f7f6 h2h3 b7b6
;
b2b3 f7f6 h2h3 c7c6
;
b2b3 f7f6 h2h3 d7d6
;
b2b3 f7f6 h2h3 e7e6
;
b2b3 f7f6 h2h3 g7g6
;
b2b3 f7f6 h2h3 h7h6
;
b2b3 f7f6 h2h3 a7a5
;
b2b3 f7f6 h2h3 b7b5
;
b2b3 f7f6 h2h3 c7c5
;
b2b3 f7f6 h2h3 d7d5
;
b2b3 f7f6 h2h3 e7e5
;
b2b3 f7f6 h2h3 g7g5
;
b2b3 f7f6 h2h3 h7h5
;
b2b3 f7f6 a2a4 a7a6
;
b2b3 f7f6 a2a4 b7b6
;
b2b3 f7f6 a2a4 c7c6
;
b2b3 f7f6 a2a4 d7d6
;
b2b3 f7f6 a2a4 e7e6
;
b2b3 f7f6 a2a4 g7g6
;
b2b3 f7f6 a2a4 h7h6
;
b2b3 f7f6 a2a4 a7a5
;
b2b3 f7f6 a2a4 b7b5
;
b2b3 f7f6 a2a4 c7c5
;
b2b3 f7f6 a2a4 d7d5
;
b2b3 f7f6 a2a4 e7e5
;
b2b3 f7f6 a2a4 g7g5
;
b2b3 f7f6 a2a4 h7h5
;
b2b3 f7f6 c2c4 a7a6
;
b2b3 f7f6 c2c4 b7b6
;
b2b3 f7f6 c2c4 c7c6
;
b2b3 f7f6 c2c4 d7d6
;
b2b3 f7f6 c2c4 e7e6
;
b2b3 f7f6 c2c4 g7g6
;
b2b3 f7f6 c2c4 h7h6
;
b2b3 f7f6 c2c4 a7a5
;
b2b3 f7f6 c2c4 b7b5
;
b2b3 f7f6 c2c4 c7c5
;
b2b3 f7f6 c2c4 d7d5
;
b2b3 f7f6 c2c4 e7e5
;
b2b3 f7f6 c2c4 g7g5
;
b2b3 f7f6 c2c4 h7h5
;
b2b3 f7f6 d2d4 a7a6
;
b2b3 f7f6 d2d4 b7b6
;
b2b3 f7f6 d2d4 c7c6
;
b2b3 f7f6 d2d4 d7d6
;
b2b3 f7f6 d2d4 e7e6
;
b2b3 f7f6 d2d4 g7g6
;
b2b3 f7f6 d2d4 h7h6
;
b2b3 f7f6 d2d4 a7a5
;
b2b3 f7f6 d2d4 b7b5
;
b2b3 f7f6 d2d4 c7c5
;
b2b3 f7f6 d2d4 d7d5
;
b2b3 f7f6 d2d4 e7e5
;
b2b3 f7f6 d2d4 g7g5
;
b2b3 f7f6 d2d4 h7h5
;
b2b3 f7f6 e2e4 a7a6
;
b2b3 f7f6 e2e4 b7b6
;
b2b3 f7f6 e2e4 c7c6
;
b2b3 f7f6 e2e4 d7d6
;
b2b3 f7f6 e2e4 e7e6
;
b2b3 f7f6 e2e4 g7g6
;
b2b3 f7f6 e2e4 h7h6
;
b2b3 f7f6 e2e4 a7a5
;
b2b3 f7f6 e2e4 b7b5
;
b2b3 f7f6 e2e4 c7c5
;
b2b3 f7f6 e2e4 d7d5
;
b2b3 f7f6 e2e4 e7e5
;
b2b3 f7f6 e2e4 g7g5
;
b2b3 f7f6 e2e4 h7h5
;
b2b3 f7f6 f2f4 a7a6
;
b2b3 f7f6 f2f4 b7b6
;
b2b3 f7f6 f2f4 c7c6
;
b2b3 f7f6 f2f4 d7d6
;
b2b3 f7f6 f2f4 e7e6
;
b2b3 f7f6 f2f4 g7g6
;
b2b3 f7f6 f2f4 h7h6
;
b2b3 f7f6 f2f4 a7a5
;
b2b3 f7f6 f2f4 b7b5
;
b2b3 f7f6 f2f4 c7c5
;
b2b3 f7f6 f2f4 d7d5
;
b2b3 f7f6 f2f4 e7e5
;
b2b3 f7f6 f2f4 g7g5
;
b2b3 f7f6 f2f4 h7h5
;
b2b3 f7f6 g2g4 a7a6
;
b2b3 f7f6 g2g4 b7b6
;
b2b3 f7f6 g2g4 c7c6
;
b2b3 f7f6 g2g4 d7d6
;
b2b3 f7f6 g2g4 e7e6
;
b2b3 f7f6 g2g4 g7g6
;
b2b3 f7f6 g2g4 h7h6
;
b2b3 f7f6 g2g4 a7a5
;
b2b3 f7f6 g2g4 b7b5
;
b2b3 f7f6 g2g4 c7c5
;
b2b3 f7f6 g2g4 d7d5
;
b2b3 f7f6 g2g4 e7e5
;
b2b3 f7f6 g2g4 g7g5
;
b2b3 f7f6 g2g4 h7h5
;
b2b3 f7f6 h2h4 a7a6
;
b2b3 f7f6 h2h4 b7b6
;
b2b3 f7f6 h2h4 c7c6
;
b2b3 f7f6 h2h4 d7d6
;
b2b3 f7f6 h2h4 e7e6
;
b2b3 f7f6 h2h4 g7g6
;
b2b3 f7f6 h2h4 h7h6
;
b2b3 f7f6 h2h4 a7a5
;
b2b3 f7f6 h2h4 b7b5
;
b2b3 f7f6 h2h4 c7c5
;
b2b3 f7f6 h2h4 d7d5
;
b2b3 f7f6 h2h4 e7e5
;
b2b3 f7f6 h2h4 g7g5
;
b2b3 f7f6 h2h4 h7h5
;
b2b3 g7g6 a2a3 a7a6
;
b2b3 g7g6 a2a3 b7b6
;
b2b3 g7g6 a2a3 c7c6
;
b2b3 g7g6 a2a3 d7d6
;
b2b3 g7g6 a2a3 e7e6
;
b2b3 g7g6 a2a3 f7f6
;
b2b3 g7g6 a2a3 h7h6
;
b2b3 g7g6 a2a3 a7a5
;
b2b3 g7g6 a2a3 b7b5
;
b2b3 g7g6 a2a3 c7c5
;
b2b3 g7g6 a2a3 d7d5
;
b2b3 g7g6 a2a3 e7e5
;
b2b3 g7g6 a2a3 f7f5
;
b2b3 g7g6 a2a3 h7h5
;
b2b3 g7g6 c2c3 a7a6
;
b2b3 g7g6 c2c3 b7b6
;
b2b3 g7g6 c2c3 c7c6
;
b2b3 g7g6 c2c3 d7d6
;
b2b3 g7g6 c2c3 e7e6
;
b2b3 g7g6 c2c3 f7f6
;
b2b3 g7g6 c2c3 h7h6
;
b2b3 g7g6 c2c3 a7a5
;
b2b3 g7g6 c2c3 b7b5
;
b2b3 g7g6 c2c3 c7c5
;
b2b3 g7g6 c2c3 d7d5
;
b2b3 g7g6 c2c3 e7e5
;
b2b3 g7g6 c2c3 f7f5
;
b2b3 g7g6 c2c3 h7h5
;
b2b3 g7g6 d2d3 a7a6
;
b2b3 g7g6 d2d3 b7b6
;
b2b3 g7g6 d2d3 c7c6
;
b2b3 g7g6 d2d3 d7d6
;
b2b3 g7g6 d2d3 e7e6
;
b2b3 g7g6 d2d3 f7f6
;
b2b3 g7g6 d2d3 h7h6
;
b2b3 g7g6 d2d3 a7a5
;
b2b3 g7g6 d2d3 b7b5
;
b2b3 g7g6 d2d3 c7c5
;
b2b3 g7g6 d2d3 d7d5
;
b2b3 g7g6 d2d3 e7e5
;
b2b3 g7g6 d2d3 f7f5
;
b2b3 g7g6 d2d3 h7h5
;
b2b3 g7g6 e2e3 a7a6
;
b2b3 g7g6 e2e3 b7b6
;
b2b3 g7g6 e2e3 c7c6
;
b2b3 g7g6 e2e3 d7d6
;
b2b3 g7g6 e2e3 e7e6
;
b2b3 g7g6 e2e3 f7f6
;
b2b3 g7g6 e2e3 h7h6
;
b2b3 g7g6 e2e3 a7a5
;
b2b3 g7g6 e2e3 b7b5
;
b2b3 g7g6 e2e3 c7c5
;
b2b3 g7g6 e2e3 d7d5
;
b2b3 g7g6 e2e3 e7e5
;
b2b3 g7g6 e2e3 f7f5
;
b2b3 g7g6 e2e3 h7h5
;
b2b3 g7g6 f2f3 a7a6
;
b2b3 g7g6 f2f3 b7b6
;
b2b3 g7g6 f2f3 c7c6
;
b2b3 g7g6 f2f3 d7d6
;
b2b3 g7g6 f2f3 e7e6
;
b2b3 g7g6 f2f3 f7f6
;
b2b3 g7g6 f2f3 h7h6
;
b2b3 g7g6 f2f3 a7a5
;
b2b3 g7g6 f2f3 b7b5
;
b2b3 g7g6 f2f3 c7c5
;
b2b3 g7g6 f2f3 d7d5
;
b2b3 g7g6 f2f3 e7e5
;
b2b3 g7g6 f2f3 f7f5
;
b2b3 g7g6 f2f3 h7h5
;
b2b3 g7g6 g2g3 a7a6
;
b2b3 g7g6 g2g3 b7b6
;
b2b3 g7g6 g2g3 c7c6
;
b2b3 g7g6 g2g3 d7d6
;
b2b3 g7g6 g2g3 e7e6
;
b2b3 g7g6 g2g3 f7f6
;
b2b3 g7g6 g2g3 h7h6
;
b2b3 g7g6 g2g3 a7a5
;
b2b3 g7g6 g2g3 b7b5
;
b2b3 g7g6 g2g3 c7c5
;
b2b3 g7g6 g2g3 d7d5
;
b2b3 g7g6 g2g3 e7e5
;
b2b3 g7g6 g2g3 f7f5
;
b2b3 g7g6 g2g3 h7h5
;
b2b3 g7g6 h2h3 a7a6
;
b2b3 g7g6 h2h3 b7b6
;
b2b3 g7g6 h2h3 c7c6
;
b2b3 g7g6 h2h3 d7d6
;
b2b3 g7g6 h2h3 e7e6
;
b2b3 g7g6 h2h3 f7f6
;
b2b3 g7g6 h2h3 h7h6
;
b2b3 g7g6 h2h3 a7a5
;
b2b3 g7g6 h2h3 b7b5
;
b2b3 g7g6 h2h3 c7c5
;
b2b3 g7g6 h2h3 d7d5
;
b2b3 g7g6 h2h3 e7e5
;
b2b3 g7g6 h2h3 f7f5
;
b2b3 g7g6 h2h3 h7h5
;
b2b3 g7g6 a2a4 a7a6
;
b2b3 g7g6 a2a4 b7b6
;
b2b3 g7g6 a2a4 c7c6
;
b2b3 g7g6 a2a4 d7d6
;
b2b3 g7g6 a2a4 e7e6
;
b2b3 g7g6 a2a4 f7f6
;
b2b3 g7g6 a2a4 h7h6
;
b2b3 g7g6 a2a4 a7a5
;
b2b3 g7g6 a2a4 b7b5
;
b2b3 g7g6 a2a4 c7c5
;
b2b3 g7g6 a2a4 d7d5
;
b2b3 g7g6 a2a4 e7e5
;
b2b3 g7g6 a2a4 f7f5
;
b2b3 g7g6 a2a4 h7h5
;
b2b3 g7g6 c2c4 a7a6
;
b2b3 g7g6 c2c4 b7b6
;
b2b3 g7g6 c2c4 c7c6
;
b2b3 g7g6 c2c4 d7d6
;
b2b3 g7g6 c2c4 e7e6
;
b2b3 g7g6 c2c4 f7f6
;
b2b3 g7g6 c2c4 h7h6
;
b2b3 g7g6 c2c4 a7a5
;
b2b3 g7g6 c2c4 b7b5
;
b2b3 g7g6 c2c4 c7c5
;
b2b3 g7g6 c2c4 d7d5
;
b2b3 g7g6 c2c4 e7e5
;
b2b3 g7g6 c2c4 f7f5
;
b2b3 g7g6 c2c4 h7h5
;
b2b3 g7g6 d2d4 a7a6
;
b2b3 g7g6 d2d4 b7b6
;
b2b3 g7g6 d2d4 c7c6
;
b2b3 g7g6 d2d4 d7d6
;
b2b3 g7g6 d2d4 e7e6
;
b2b3 g7g6 d2d4 f7f6
;
b2b3 g7g6 d2d4 h7h6
;
b2b3 g7g6 d2d4 a7a5
;
b2b3 g7g6 d2d4 b7b5
;
b2b3 g7g6 d2d4 c7c5
;
b2b3 g7g6 d2d4 d7d5
;
b2b3 g7g6 d2d4 e7e5
;
b2b3 g7g6 d2d4 f7f5
;
b2b3 g7g6 d2d4 h7h5
;
b2b3 g7g6 e2e4 a7a6
;
b2b3 g7g6 e2e4 b7b6
;
b2b3 g7g6 e2e4 c7c6
;
b2b3 g7g6 e2e4 d7d6
;
b2b3 g7g6 e2e4 e7e6
;
b2b3 g7g6 e2e4 f7f6
;
b2b3 g7g6 e2e4 h7h6
;
b2b3 g7g6 e2e4 a7a5
;
b2b3 g7g6 e2e4 b7b5
;
b2b3 g7g6 e2e4 c7c5
;
b2b3 g7g6 e2e4 d7d5
;
b2b3 g7g6 e2e4 e7e5
;
b2b3 g7g6 e2e4 f7f5
;
b2b3 g7g6 e2e4 h7h5
;
b2b3 g7g6 f2f4 a7a6
;
b2b3 g7g6 f2f4 b7b6
;
b2b3 g7g6 f2f4 c7c6
;
b2b3 g7g6 f2f4 d7d6
;
b2b3 g7g6 f2f4 e7e6
;
b2b3 g7g6 f2f4 f7f6
;
b2b3 g7g6 f2f4 h7h6
;
b2b3 g7g6 f2f4 a7a5
;
b2b3 g7g6 f2f4 b7b5
;
b2b3 g7g6 f2f4 c7c5
;
b2b3 g7g6 f2f4 d7d5
;
b2b3 g7g6 f2f4 e7e5
;
b2b3 g7g6 f2f4 f7f5
;
b2b3 g7g6 f2f4 h7h5
;
b2b3 g7g6 g2g4 a7a6
;
b2b3 g7g6 g2g4 b7b6
;
b2b3 g7g6 g2g4 c7c6
;
b2b3 g7g6 g2g4 d7d6
;
b2b3 g7g6 g2g4 e7e6
;
b2b3 g7g6 g2g4 f7f6
;
b2b3 g7g6 g2g4 h7h6
;
b2b3 g7g6 g2g4 a7a5
;
b2b3 g7g6 g2g4 b7b5
;
b2b3 g7g6 g2g4 c7c5
;
b2b3 g7g6 g2g4 d7d5
;
b2b3 g7g6 g2g4 e7e5
;
b2b3 g7g6 g2g4 f7f5
;
b2b3 g7g6 g2g4 h7h5
;
b2b3 g7g6 h2h4 a7a6
;
b2b3 g7g6 h2h4 b7b6
;
b2b3 g7g6 h2h4 c7c6
;
b2b3 g7g6 h2h4 d7d6
;
b2b3 g7g6 h2h4 e7e6
;
b2b3 g7g6 h2h4 f7f6
;
b2b3 g7g6 h2h4 h7h6
;
b2b3 g7g6 h2h4 a7a5
;
b2b3 g7g6 h2h4 b7b5
;
b2b3 g7g6 h2h4 c7c5
;
b2b3 g7g6 h2h4 d7d5
;
b2b3 g7g6 h2h4 e7e5
;
b2b3 g7g6 h2h4 f7f5
;
b2b3 g7g6 h2h4 h7h5
;
b2b3 h7h6 a2a3 a7a6
;
b2b3 h7h6 a2a3 b7b6
;
b2b3 h7h6 a2a3 c7c6
;
b2b3 h7h6 a2a3 d7d6
;
b2b3 h7h6 a2a3 e7e6
;
b2b3 h7h6 a2a3 f7f6
;
b2b3 h7h6 a2a3 g7g6
;
b2b3 h7h6 a2a3 a7a5
;
b2b3 h7h6 a2a3 b7b5
;
b2b3 h7h6 a2a3 c7c5
;
b2b3 h7h6 a2a3 d7d5
;
b2b3 h7h6 a2a3 e7e5
;
b2b3 h7h6 a2a3 f7f5
;
b2b3 h7h6 a2a3 g7g5
;
b2b3 h7h6 c2c3 a7a6
;
b2b3 h7h6 c2c3 b7b6
;
b2b3 h7h6 c2c3 c7c6
;
b2b3 h7h6 c2c3 d7d6
;
b2b3 h7h6 c2c3 e7e6
;
b2b3 h7h6 c2c3 f7f6
;
b2b3 h7h6 c2c3 g7g6
;
b2b3 h7h6 c2c3 a7a5
;
b2b3 h7h6 c2c3 b7b5
;
b2b3 h7h6 c2c3 c7c5
;
b2b3 h7h6 c2c3 d7d5
;
b2b3 h7h6 c2c3 e7e5
;
b2b3 h7h6 c2c3 f7f5
;
b2b3 h7h6 c2c3 g7g5
;
b2b3 h7h6 d2d3 a7a6
;
b2b3 h7h6 d2d3 b7b6
;
b2b3 h7h6 d2d3 c7c6
;
b2b3 h7h6 d2d3 d7d6
;
b2b3 h7h6 d2d3 e7e6
;
b2b3 h7h6 d2d3 f7f6
;
b2b3 h7h6 d2d3 g7g6
;
b2b3 h7h6 d2d3 a7a5
;
b2b3 h7h6 d2d3 b7b5
;
b2b3 h7h6 d2d3 c7c5
;
b2b3 h7h6 d2d3 d7d5
;
b2b3 h7h6 d2d3 e7e5
;
b2b3 h7h6 d2d3 f7f5
;
b2b3 h7h6 d2d3 g7g5
;
b2b3 h7h6 e2e3 a7a6
;
b2b3 h7h6 e2e3 b7b6
;
b2b3 h7h6 e2e3 c7c6
;
b2b3 h7h6 e2e3 d7d6
;
b2b3 h7h6 e2e3 e7e6
;
b2b3 h7h6 e2e3 f7f6
;
b2b3 h7h6 e2e3 g7g6
;
b2b3 h7h6 e2e3 a7a5
;
b2b3 h7h6 e2e3 b7b5
;
b2b3 h7h6 e2e3 c7c5
;
b2b3 h7h6 e2e3 d7d5
;
b2b3 h7h6 e2e3 e7e5
;
b2b3 h7h6 e2e3 f7f5
;
b2b3 h7h6 e2e3 g7g5
;
b2b3 h7h6 f2f3 a7a6
;
b2b3 h7h6 f2f3 b7b6
;
b2b3 h7h6 f2f3 c7c6
;
b2b3 h7h6 f2f3 d7d6
;
b2b3 h7h6 f2f3 e7e6
;
b2b3 h7h6 f2f3 f7f6
;
b2b3 h7h6 f2f3 g7g6
;
b2b3 h7h6 f2f3 a7a5
;
b2b3 h7h6 f2f3 b7b5
;
b2b3 h7h6 f2f3 c7c5
;
b2b3 h7h6 f2f3 d7d5
;
b2b3 h7h6 f2f3 e7e5
;
b2b3 h7h6 f2f3 f7f5
;
b2b3 h7h6 f2f3 g7g5
;
b2b3 h7h6 g2g3 a7a6
;
b2b3 h7h6 g2g3 b7b6
;
b2b3 h7h6 g2g3 c7c6
;
b2b3 h7h6 g2g3 d7d6
;
b2b3 h7h6 g2g3 e7e6
;
b2b3 h7h6 g2g3 f7f6
;
b2b3 h7h6 g2g3 g7g6
;
b2b3 h7h6 g2g3 a7a5
;
b2b3 h7h6 g2g3 b7b5
;
b2b3 h7h6 g2g3 c7c5
;
b2b3 h7h6 g2g3 d7d5
;
b2b3 h7h6 g2g3 e7e5
;
b2b3 h7h6 g2g3 f7f5
;
b2b3 h7h6 g2g3 g7g5
;
b2b3 h7h6 h2h3 a7a6
;
b2b3 h7h6 h2h3 b7b6
;
b2b3 h7h6 h2h3 c7c6
;
b2b3 h7h6 h2h3 d7d6
;
b2b3 h7h6 h2h3 e7e6
;
b2b3 h7h6 h2h3 f7f6
;
b2b3 h7h6 h2h3 g7g6
;
b2b3 h7h6 h2h3 a7a5
;
b2b3 h7h6 h2h3 b7b5
;
b2b3 h7h6 h2h3 c7c5
;
b2b3 h7h6 h2h3 d7d5
;
b2b3 h7h6 h2h3 e7e5
;
b2b3 h7h6 h2h3 f7f5
;
b2b3 h7h6 h2h3 g7g5
;
b2b3 h7h6 a2a4 a7a6
;
b2b3 h7h6 a2a4 b7b6
;
b2b3 h7h6 a2a4 c7c6
;
b2b3 h7h6 a2a4 d7d6
;
b2b3 h7h6 a2a4 e7e6
;
b2b3 h7h6 a2a4 f7f6
;
b2b3 h7h6 a2a4 g7g6
;
b2b3 h7h6 a2a4 a7a5
;
b2b3 h7h6 a2a4 b7b5
;
b2b3 h7h6 a2a4 c7c5
;
b2b3 h7h6 a2a4 d7d5
;
b2b3 h7h6 a2a4 e7e5
;
b2b3 h7h6 a2a4 f7f5
;
b2b3 h7h6 a2a4 g7g5
;
b2b3 h7h6 c2c4 a7a6
;
b2b3 h7h6 c2c4 b7b6
;
b2b3 h7h6 c2c4 c7c6
;
b2b3 h7h6 c2c4 d7d6
;
b2b3 h7h6 c2c4 e7e6
;
b2b3 h7h6 c2c4 f7f6
;
b2b3 h7h6 c2c4 g7g6
;
b2b3 h7h6 c2c4 a7a5
;
b2b3 h7h6 c2c4 b7b5
;
b2b3 h7h6 c2c4 c7c5
;
b2b3 h7h6 c2c4 d7d5
;
b2b3 h7h6 c2c4 e7e5
;
b2b3 h7h6 c2c4 f7f5
;
b2b3 h7h6 c2c4 g7g5
;
b2b3 h7h6 d2d4 a7a6
;
b2b3 h7h6 d2d4 b7b6
;
b2b3 h7h6 d2d4 c7c6
;
b2b3 h7h6 d2d4 d7d6
;
b2b3 h7h6 d2d4 e7e6
;
b2b3 h7h6 d2d4 f7f6
;
b2b3 h7h6 d2d4 g7g6
;
b2b3 h7h6 d2d4 a7a5
;
b2b3 h7h6 d2d4 b7b5
;
b2b3 h7h6 d2d4 c7c5
;
b2b3 h7h6 d2d4 d7d5
;
b2b3 h7h6 d2d4 e7e5
;
b2b3 h7h6 d2d4 f7f5
;
b2b3 h7h6 d2d4 g7g5
;
b2b3 h7h6 e2e4 a7a6
;
b2b3 h7h6 e2e4 b7b6
;
b2b3 h7h6 e2e4 c7c6
;
b2b3 h7h6 e2e4 d7d6
;
b2b3 h7h6 e2e4 e7e6
;
b2b3 h7h6 e2e4 f7f6
;
b2b3 h7h6 e2e4 g7g6
;
b2b3 h7h6 e2e4 a7a5
;
b2b3 h7h6 e2e4 b7b5
;
b2b3 h7h6 e2e4 c7c5
;
b2b3 h7h6 e2e4 d7d5
;
b2b3 h7h6 e2e4 e7e5
;
b2b3 h7h6 e2e4 f7f5
;
b2b3 h7h6 e2e4 g7g5
;
b2b3 h7h6 f2f4 a7a6
;
b2b3 h7h6 f2f4 b7b6
;
b2b3 h7h6 f2f4 c7c6
;
b2b3 h7h6 f2f4 d7d6
;
b2b3 h7h6 f2f4 e7e6
;
b2b3 h7h6 f2f4 f7f6
;
b2b3 h7h6 f2f4 g7g6
;
b2b3 h7h6 f2f4 a7a5
;
b2b3 h7h6 f2f4 b7b5
;
b2b3 h7h6 f2f4 c7c5
;
b2b3 h7h6 f2f4 d7d5
;
b2b3 h7h6 f2f4 e7e5
;
b2b3 h7h6 f2f4 f7f5
;
b2b3 h7h6 f2f4 g7g5
;
b2b3 h7h6 g2g4 a7a6
;
b2b3 h7h6 g2g4 b7b6
;
b2b3 h7h6 g2g4 c7c6
;
b2b3 h7h6 g2g4 d7d6
;
b2b3 h7h6 g2g4 e7e6
;
b2b3 h7h6 g2g4 f7f6
;
b2b3 h7h6 g2g4 g7g6
;
b2b3 h7h6 g2g4 a7a5
;
b2b3 h7h6 g2g4 b7b5
;
b2b3 h7h6 g2g4 c7c5
;
b2b3 h7h6 g2g4 d7d5
;
b2b3 h7h6 g2g4 e7e5
;
b2b3 h7h6 g2g4 f7f5
;
b2b3 h7h6 g2g4 g7g5
;
b2b3 h7h6 h2h4 a7a6
;
b2b3 h7h6 h2h4 b7b6
;
b2b3 h7h6 h2h4 c7c6
;
b2b3 h7h6 h2h4 d7d6
;
b2b3 h7h6 h2h4 e7e6
;
b2b3 h7h6 h2h4 f7f6
;
b2b3 h7h6 h2h4 g7g6
;
b2b3 h7h6 h2h4 a7a5
;
b2b3 h7h6 h2h4 b7b5
;
b2b3 h7h6 h2h4 c7c5
;
b2b3 h7h6 h2h4 d7d5
;
b2b3 h7h6 h2h4 e7e5
;
b2b3 h7h6 h2h4 f7f5
;
b2b3 h7h6 h2h4 g7g5
;
b2b3 a7a5 a2a3 b7b6
;
b2b3 a7a5 a2a3 c7c6
;
b2b3 a7a5 a2a3 d7d6
;
b2b3 a7a5 a2a3 e7e6
;
b2b3 a7a5 a2a3 f7f6
;
b2b3 a7a5 a2a3 g7g6
;
b2b3 a7a5 a2a3 h7h6
;
b2b3 a7a5 a2a3 b7b5
;
b2b3 a7a5 a2a3 c7c5
;
b2b3 a7a5 a2a3 d7d5
;
b2b3 a7a5 a2a3 e7e5
;
b2b3 a7a5 a2a3 f7f5
;
b2b3 a7a5 a2a3 g7g5
;
b2b3 a7a5 a2a3 h7h5
;
b2b3 a7a5 c2c3 b7b6
;
b2b3 a7a5 c2c3 c7c6
;
b2b3 a7a5 c2c3 d7d6
;
b2b3 a7a5 c2c3 e7e6
;
b2b3 a7a5 c2c3 f7f6
;
b2b3 a7a5 c2c3 g7g6
;
b2b3 a7a5 c2c3 h7h6
;
b2b3 a7a5 c2c3 b7b5
;
b2b3 a7a5 c2c3 c7c5
;
b2b3 a7a5 c2c3 d7d5
;
b2b3 a7a5 c2c3 e7e5
;
b2b3 a7a5 c2c3 f7f5
;
b2b3 a7a5 c2c3 g7g5
;
b2b3 a7a5 c2c3 h7h5
;
b2b3 a7a5 d2d3 b7b6
;
b2b3 a7a5 d2d3 c7c6
;
b2b3 a7a5 d2d3 d7d6
;
b2b3 a7a5 d2d3 e7e6
;
b2b3 a7a5 d2d3 f7f6
;
b2b3 a7a5 d2d3 g7g6
;
b2b3 a7a5 d2d3 h7h6
;
b2b3 a7a5 d2d3 b7b5
;
b2b3 a7a5 d2d3 c7c5
;
b2b3 a7a5 d2d3 d7d5
;
b2b3 a7a5 d2d3 e7e5
;
b2b3 a7a5 d2d3 f7f5
;
b2b3 a7a5 d2d3 g7g5
;
b2b3 a7a5 d2d3 h7h5
;
b2b3 a7a5 e2e3 b7b6
;
b2b3 a7a5 e2e3 c7c6
;
b2b3 a7a5 e2e3 d7d6
;
b2b3 a7a5 e2e3 e7e6
;
b2b3 a7a5 e2e3 f7f6
;
b2b3 a7a5 e2e3 g7g6
;
b2b3 a7a5 e2e3 h7h6
;
b2b3 a7a5 e2e3 b7b5
;
b2b3 a7a5 e2e3 c7c5
;
b2b3 a7a5 e2e3 d7d5
;
b2b3 a7a5 e2e3 e7e5
;
b2b3 a7a5 e2e3 f7f5
;
b2b3 a7a5 e2e3 g7g5
;
b2b3 a7a5 e2e3 h7h5
;
b2b3 a7a5 f2f3 b7b6
;
b2b3 a7a5 f2f3 c7c6
;
b2b3 a7a5 f2f3 d7d6
;
b2b3 a7a5 f2f3 e7e6
;
b2b3 a7a5 f2f3 f7f6
;
b2b3 a7a5 f2f3 g7g6
;
b2b3 a7a5 f2f3 h7h6
;
b2b3 a7a5 f2f3 b7b5
;
b2b3 a7a5 f2f3 c7c5
;
b2b3 a7a5 f2f3 d7d5
;
b2b3 a7a5 f2f3 e7e5
;
b2b3 a7a5 f2f3 f7f5
;
b2b3 a7a5 f2f3 g7g5
;
b2b3 a7a5 f2f3 h7h5
;
b2b3 a7a5 g2g3 b7b6
;
b2b3 a7a5 g2g3 c7c6
;
b2b3 a7a5 g2g3 d7d6
;
b2b3 a7a5 g2g3 e7e6
;
b2b3 a7a5 g2g3 f7f6
;
b2b3 a7a5 g2g3 g7g6
;
b2b3 a7a5 g2g3 h7h6
;
b2b3 a7a5 g2g3 b7b5
;
b2b3 a7a5 g2g3 c7c5
;
b2b3 a7a5 g2g3 d7d5
;
b2b3 a7a5 g2g3 e7e5
;
b2b3 a7a5 g2g3 f7f5
;
b2b3 a7a5 g2g3 g7g5
;
b2b3 a7a5 g2g3 h7h5
;
b2b3 a7a5 h2h3 b7b6
;
b2b3 a7a5 h2h3 c7c6
;
b2b3 a7a5 h2h3 d7d6
;
b2b3 a7a5 h2h3 e7e6
;
b2b3 a7a5 h2h3 f7f6
;
b2b3 a7a5 h2h3 g7g6
;
b2b3 a7a5 h2h3 h7h6
;
b2b3 a7a5 h2h3 b7b5
;
b2b3 a7a5 h2h3 c7c5
;
b2b3 a7a5 h2h3 d7d5
;
b2b3 a7a5 h2h3 e7e5
;
b2b3 a7a5 h2h3 f7f5
;
b2b3 a7a5 h2h3 g7g5
;
b2b3 a7a5 h2h3 h7h5
;
b2b3 a7a5 a2a4 b7b6
;
b2b3 a7a5 a2a4 c7c6
;
b2b3 a7a5 a2a4 d7d6
;
b2b3 a7a5 a2a4 e7e6
;
b2b3 a7a5 a2a4 f7f6
;
b2b3 a7a5 a2a4 g7g6
;
b2b3 a7a5 a2a4 h7h6
;
b2b3 a7a5 a2a4 b7b5
;
b2b3 a7a5 a2a4 c7c5
;
b2b3 a7a5 a2a4 d7d5
;
b2b3 a7a5 a2a4 e7e5
;
b2b3 a7a5 a2a4 f7f5
;
b2b3 a7a5 a2a4 g7g5
;
b2b3 a7a5 a2a4 h7h5
;
b2b3 a7a5 c2c4 b7b6
;
b2b3 a7a5 c2c4 c7c6
;
b2b3 a7a5 c2c4 d7d6
;
b2b3 a7a5 c2c4 e7e6
;
b2b3 a7a5 c2c4 f7f6
;
b2b3 a7a5 c2c4 g7g6
;
b2b3 a7a5 c2c4 h7h6
;
b2b3 a7a5 c2c4 b7b5
;
b2b3 a7a5 c2c4 c7c5
;
b2b3 a7a5 c2c4 d7d5
;
b2b3 a7a5 c2c4 e7e5
;
b2b3 a7a5 c2c4 f7f5
;
b2b3 a7a5 c2c4 g7g5
;
b2b3 a7a5 c2c4 h7h5
;
b2b3 a7a5 d2d4 b7b6
;
b2b3 a7a5 d2d4 c7c6
;
b2b3 a7a5 d2d4 d7d6
;
b2b3 a7a5 d2d4 e7e6
;
b2b3 a7a5 d2d4 f7f6
;
b2b3 a7a5 d2d4 g7g6
;
b2b3 a7a5 d2d4 h7h6
;
b2b3 a7a5 d2d4 b7b5
;
b2b3 a7a5 d2d4 c7c5
;
b2b3 a7a5 d2d4 d7d5
;
b2b3 a7a5 d2d4 e7e5
;
b2b3 a7a5 d2d4 f7f5
;
b2b3 a7a5 d2d4 g7g5
;
b2b3 a7a5 d2d4 h7h5
;
b2b3 a7a5 e2e4 b7b6
;
b2b3 a7a5 e2e4 c7c6
;
b2b3 a7a5 e2e4 d7d6
;
b2b3 a7a5 e2e4 e7e6
;
b2b3 a7a5 e2e4 f7f6
;
b2b3 a7a5 e2e4 g7g6
;
b2b3 a7a5 e2e4 h7h6
;
b2b3 a7a5 e2e4 b7b5
;
b2b3 a7a5 e2e4 c7c5
;
b2b3 a7a5 e2e4 d7d5
;
b2b3 a7a5 e2e4 e7e5
;
b2b3 a7a5 e2e4 f7f5
;
b2b3 a7a5 e2e4 g7g5
;
b2b3 a7a5 e2e4 h7h5
;
b2b3 a7a5 f2f4 b7b6
;
b2b3 a7a5 f2f4 c7c6
;
b2b3 a7a5 f2f4 d7d6
;
b2b3 a7a5 f2f4 e7e6
;
b2b3 a7a5 f2f4 f7f6
;
b2b3 a7a5 f2f4 g7g6
;
b2b3 a7a5 f2f4 h7h6
;
b2b3 a7a5 f2f4 b7b5
;
b2b3 a7a5 f2f4 c7c5
;
b2b3 a7a5 f2f4 d7d5
;
b2b3 a7a5 f2f4 e7e5
;
b2b3 a7a5 f2f4 f7f5
;
b2b3 a7a5 f2f4 g7g5
;
b2b3 a7a5 f2f4 h7h5
;
b2b3 a7a5 g2g4 b7b6
;
b2b3 a7a5 g2g4 c7c6
;
b2b3 a7a5 g2g4 d7d6
;
b2b3 a7a5 g2g4 e7e6
;
b2b3 a7a5 g2g4 f7f6
;
b2b3 a7a5 g2g4 g7g6
;
b2b3 a7a5 g2g4 h7h6
;
b2b3 a7a5 g2g4 b7b5
;
b2b3 a7a5 g2g4 c7c5
;
b2b3 a7a5 g2g4 d7d5
;
b2b3 a7a5 g2g4 e7e5
;
b2b3 a7a5 g2g4 f7f5
;
b2b3 a7a5 g2g4 g7g5
;
b2b3 a7a5 g2g4 h7h5
;
b2b3 a7a5 h2h4 b7b6
;
b2b3 a7a5 h2h4 c7c6
;
b2b3 a7a5 h2h4 d7d6
;
b2b3 a7a5 h2h4 e7e6
;
b2b3 a7a5 h2h4 f7f6
;
b2b3 a7a5 h2h4 g7g6
;
b2b3 a7a5 h2h4 h7h6
;
b2b3 a7a5 h2h4 b7b5
;
b2b3 a7a5 h2h4 c7c5
;
b2b3 a7a5 h2h4 d7d5
;
b2b3 a7a5 h2h4 e7e5
;
b2b3 a7a5 h2h4 f7f5
;
b2b3 a7a5 h2h4 g7g5
;
b2b3 a7a5 h2h4 h7h5
;
b2b3 b7b5 a2a3 a7a6
;
b2b3 b7b5 a2a3 c7c6
;
b2b3 b7b5 a2a3 d7d6
;
b2b3 b7b5 a2a3 e7e6
;
b2b3 b7b5 a2a3 f7f6
;
b2b3 b7b5 a2a3 g7g6
;
b2b3 b7b5 a2a3 h7h6
;
b2b3 b7b5 a2a3 a7a5
;
b2b3 b7b5 a2a3 c7c5
;
b2b3 b7b5 a2a3 d7d5
;
b2b3 b7b5 a2a3 e7e5
;
b2b3 b7b5 a2a3 f7f5
;
b2b3 b7b5 a2a3 g7g5
;
b2b3 b7b5 a2a3 h7h5
;
b2b3 b7b5 c2c3 a7a6
;
b2b3 b7b5 c2c3 c7c6
;
b2b3 b7b5 c2c3 d7d6
;
b2b3 b7b5 c2c3 e7e6
;
b2b3 b7b5 c2c3 f7f6
;
b2b3 b7b5 c2c3 g7g6
;
b2b3 b7b5 c2c3 h7h6
;
b2b3 b7b5 c2c3 a7a5
;
b2b3 b7b5 c2c3 c7c5
;
b2b3 b7b5 c2c3 d7d5
;
b2b3 b7b5 c2c3 e7e5
;
b2b3 b7b5 c2c3 f7f5
;
b2b3 b7b5 c2c3 g7g5
;
b2b3 b7b5 c2c3 h7h5
;
b2b3 b7b5 d2d3 a7a6
;
b2b3 b7b5 d2d3 c7c6
;
b2b3 b7b5 d2d3 d7d6
;
b2b3 b7b5 d2d3 e7e6
;
b2b3 b7b5 d2d3 f7f6
;
b2b3 b7b5 d2d3 g7g6
;
b2b3 b7b5 d2d3 h7h6
;
b2b3 b7b5 d2d3 a7a5
;
b2b3 b7b5 d2d3 c7c5
;
b2b3 b7b5 d2d3 d7d5
;
b2b3 b7b5 d2d3 e7e5
;
b2b3 b7b5 d2d3 f7f5
;
b2b3 b7b5 d2d3 g7g5
;
b2b3 b7b5 d2d3 h7h5
;
b2b3 b7b5 e2e3 a7a6
;
b2b3 b7b5 e2e3 c7c6
;
b2b3 b7b5 e2e3 d7d6
;
b2b3 b7b5 e2e3 e7e6
;
b2b3 b7b5 e2e3 f7f6
;
b2b3 b7b5 e2e3 g7g6
;
b2b3 b7b5 e2e3 h7h6
;
b2b3 b7b5 e2e3 a7a5
;
b2b3 b7b5 e2e3 c7c5
;
b2b3 b7b5 e2e3 d7d5
;
b2b3 b7b5 e2e3 e7e5
;
b2b3 b7b5 e2e3 f7f5
;
b2b3 b7b5 e2e3 g7g5
;
b2b3 b7b5 e2e3 h7h5
;
b2b3 b7b5 f2f3 a7a6
;
b2b3 b7b5 f2f3 c7c6
;
b2b3 b7b5 f2f3 d7d6
;
b2b3 b7b5 f2f3 e7e6
;
b2b3 b7b5 f2f3 f7f6
;
b2b3 b7b5 f2f3 g7g6
;
b2b3 b7b5 f2f3 h7h6
;
b2b3 b7b5 f2f3 a7a5
;
b2b3 b7b5 f2f3 c7c5
;
b2b3 b7b5 f2f3 d7d5
;
b2b3 b7b5 f2f3 e7e5
;
b2b3 b7b5 f2f3 f7f5
;
b2b3 b7b5 f2f3 g7g5
;
b2b3 b7b5 f2f3 h7h5
;
b2b3 b7b5 g2g3 a7a6
;
b2b3 b7b5 g2g3 c7c6
;
b2b3 b7b5 g2g3 d7d6
;
b2b3 b7b5 g2g3 e7e6
;
b2b3 b7b5 g2g3 f7f6
;
b2b3 b7b5 g2g3 g7g6
;
b2b3 b7b5 g2g3 h7h6
;
b2b3 b7b5 g2g3 a7a5
;
b2b3 b7b5 g2g3 c7c5
;
b2b3 b7b5 g2g3 d7d5
;
b2b3 b7b5 g2g3 e7e5
;
b2b3 b7b5 g2g3 f7f5
;
b2b3 b7b5 g2g3 g7g5
;
b2b3 b7b5 g2g3 h7h5
;
b2b3 b7b5 h2h3 a7a6
;
b2b3 b7b5 h2h3 c7c6
;
b2b3 b7b5 h2h3 d7d6
;
b2b3 b7b5 h2h3 e7e6
;
b2b3 b7b5 h2h3 f7f6
;
b2b3 b7b5 h2h3 g7g6
;
b2b3 b7b5 h2h3 h7h6
;
b2b3 b7b5 h2h3 a7a5
;
b2b3 b7b5 h2h3 c7c5
;
b2b3 b7b5 h2h3 d7d5
;
b2b3 b7b5 h2h3 e7e5
;
b2b3 b7b5 h2h3 f7f5
;
b2b3 b7b5 h2h3 g7g5
;
b2b3 b7b5 h2h3 h7h5
;
b2b3 b7b5 a2a4 a7a6
;
b2b3 b7b5 a2a4 c7c6
;
b2b3 b7b5 a2a4 d7d6
;
b2b3 b7b5 a2a4 e7e6
;
b2b3 b7b5 a2a4 f7f6
;
b2b3 b7b5 a2a4 g7g6
;
b2b3 b7b5 a2a4 h7h6
;
b2b3 b7b5 a2a4 a7a5
;
b2b3 b7b5 a2a4 c7c5
;
b2b3 b7b5 a2a4 d7d5
;
b2b3 b7b5 a2a4 e7e5
;
b2b3 b7b5 a2a4 f7f5
;
b2b3 b7b5 a2a4 g7g5
;
b2b3 b7b5 a2a4 h7h5
;
b2b3 b7b5 c2c4 a7a6
;
b2b3 b7b5 c2c4 c7c6
;
b2b3 b7b5 c2c4 d7d6
;
b2b3 b7b5 c2c4 e7e6
;
b2b3 b7b5 c2c4 f7f6
;
b2b3 b7b5 c2c4 g7g6
;
b2b3 b7b5 c2c4 h7h6
;
b2b3 b7b5 c2c4 a7a5
;
b2b3 b7b5 c2c4 c7c5
;
b2b3 b7b5 c2c4 d7d5
;
b2b3 b7b5 c2c4 e7e5
;
b2b3 b7b5 c2c4 f7f5
;
b2b3 b7b5 c2c4 g7g5
;
b2b3 b7b5 c2c4 h7h5
;
b2b3 b7b5 d2d4 a7a6
;
b2b3 b7b5 d2d4 c7c6
;
b2b3 b7b5 d2d4 d7d6
;
b2b3 b7b5 d2d4 e7e6
;
b2b3 b7b5 d2d4 f7f6
;
b2b3 b7b5 d2d4 g7g6
;
b2b3 b7b5 d2d4 h7h6
;
b2b3 b7b5 d2d4 a7a5
;
b2b3 b7b5 d2d4 c7c5
;
b2b3 b7b5 d2d4 d7d5
;
b2b3 b7b5 d2d4 e7e5
;
b2b3 b7b5 d2d4 f7f5
;
b2b3 b7b5 d2d4 g7g5
;
b2b3 b7b5 d2d4 h7h5
;
b2b3 b7b5 e2e4 a7a6
;
b2b3 b7b5 e2e4 c7c6
;
b2b3 b7b5 e2e4 d7d6
;
b2b3 b7b5 e2e4 e7e6
;
b2b3 b7b5 e2e4 f7f6
;
b2b3 b7b5 e2e4 g7g6
;
b2b3 b7b5 e2e4 h7h6
;
b2b3 b7b5 e2e4 a7a5
;
b2b3 b7b5 e2e4 c7c5
;
b2b3 b7b5 e2e4 d7d5
;
b2b3 b7b5 e2e4 e7e5
;
b2b3 b7b5 e2e4 f7f5
;
b2b3 b7b5 e2e4 g7g5
;
b2b3 b7b5 e2e4 h7h5
;
b2b3 b7b5 f2f4 a7a6
;
b2b3 b7b5 f2f4 c7c6
;
b2b3 b7b5 f2f4 d7d6
;
b2b3 b7b5 f2f4 e7e6
;
b2b3 b7b5 f2f4 f7f6
;
b2b3 b7b5 f2f4 g7g6
;
b2b3 b7b5 f2f4 h7h6
;
b2b3 b7b5 f2f4 a7a5
;
b2b3 b7b5 f2f4 c7c5
;
b2b3 b7b5 f2f4 d7d5
;
b2b3 b7b5 f2f4 e7e5
;
b2b3 b7b5 f2f4 f7f5
;
b2b3 b7b5 f2f4 g7g5
;
b2b3 b7b5 f2f4 h7h5
;
b2b3 b7b5 g2g4 a7a6
;
b2b3 b7b5 g2g4 c7c6
;
b2b3 b7b5 g2g4 d7d6
;
b2b3 b7b5 g2g4 e7e6
;
b2b3 b7b5 g2g4 f7f6
;
b2b3 b7b5 g2g4 g7g6
;
b2b3 b7b5 g2g4 h7h6
;
b2b3 b7b5 g2g4 a7a5
;
b2b3 b7b5 g2g4 c7c5
;
b2b3 b7b5 g2g4 d7d5
;
b2b3 b7b5 g2g4 e7e5
;
b2b3 b7b5 g2g4 f7f5
;
b2b3 b7b5 g2g4 g7g5
;
b2b3 b7b5 g2g4 h7h5
;
b2b3 b7b5 h2h4 a7a6
;
b2b3 b7b5 h2h4 c7c6
;
b2b3 b7b5 h2h4 d7d6
;
b2b3 b7b5 h2h4 e7e6
;
b2b3 b7b5 h2h4 f7f6
;
b2b3 b7b5 h2h4 g7g6
;
b2b3 b7b5 h2h4 h7h6
;
b2b3 b7b5 h2h4 a7a5
;
b2b3 b7b5 h2h4 c7c5
;
b2b3 b7b5 h2h4 d7d5
;
b2b3 b7b5 h2h4 e7e5
;
b2b3 b7b5 h2h4 f7f5
;
b2b3 b7b5 h2h4 g7g5
;
b2b3 b7b5 h2h4 h7h5
;
b2b3 c7c5 a2a3 a7a6
;
b2b3 c7c5 a2a3 b7b6
;
b2b3 c7c5 a2a3 d7d6
;
b2b3 c7c5 a2a3 e7e6
;
b2b3 c7c5 a2a3 f7f6
;
b2b3 c7c5 a2a3 g7g6
;
b2b3 c7c5 a2a3 h7h6
;
b2b3 c7c5 a2a3 a7a5
;
b2b3 c7c5 a2a3 b7b5
;
b2b3 c7c5 a2a3 d7d5
;
b2b3 c7c5 a2a3 e7e5
;
b2b3 c7c5 a2a3 f7f5
;
b2b3 c7c5 a2a3 g7g5
;
b2b3 c7c5 a2a3 h7h5
;
b2b3 c7c5 c2c3 a7a6
;
b2b3 c7c5 c2c3 b7b6
;
b2b3 c7c5 c2c3 d7d6
;
b2b3 c7c5 c2c3 e7e6
;
b2b3 c7c5 c2c3 f7f6
;
b2b3 c7c5 c2c3 g7g6
;
b2b3 c7c5 c2c3 h7h6
;
b2b3 c7c5 c2c3 a7a5
;
b2b3 c7c5 c2c3 b7b5
;
b2b3 c7c5 c2c3 d7d5
;
b2b3 c7c5 c2c3 e7e5
;
b2b3 c7c5 c2c3 f7f5
;
b2b3 c7c5 c2c3 g7g5
;
b2b3 c7c5 c2c3 h7h5
;
b2b3 c7c5 d2d3 a7a6
;
b2b3 c7c5 d2d3 b7b6
;
b2b3 c7c5 d2d3 d7d6
;
b2b3 c7c5 d2d3 e7e6
;
b2b3 c7c5 d2d3 f7f6
;
b2b3 c7c5 d2d3 g7g6
;
b2b3 c7c5 d2d3 h7h6
;
b2b3 c7c5 d2d3 a7a5
;
b2b3 c7c5 d2d3 b7b5
;
b2b3 c7c5 d2d3 d7d5
;
b2b3 c7c5 d2d3 e7e5
;
b2b3 c7c5 d2d3 f7f5
;
b2b3 c7c5 d2d3 g7g5
;
b2b3 c7c5 d2d3 h7h5
;
b2b3 c7c5 e2e3 a7a6
;
b2b3 c7c5 e2e3 b7b6
;
b2b3 c7c5 e2e3 d7d6
;
b2b3 c7c5 e2e3 e7e6
;
b2b3 c7c5 e2e3 f7f6
;
b2b3 c7c5 e2e3 g7g6
;
b2b3 c7c5 e2e3 h7h6
;
b2b3 c7c5 e2e3 a7a5
;
b2b3 c7c5 e2e3 b7b5
;
b2b3 c7c5 e2e3 d7d5
;
b2b3 c7c5 e2e3 e7e5
;
b2b3 c7c5 e2e3 f7f5
;
b2b3 c7c5 e2e3 g7g5
;
b2b3 c7c5 e2e3 h7h5
;
b2b3 c7c5 f2f3 a7a6
;
b2b3 c7c5 f2f3 b7b6
;
b2b3 c7c5 f2f3 d7d6
;
b2b3 c7c5 f2f3 e7e6
;
b2b3 c7c5 f2f3 f7f6
;
b2b3 c7c5 f2f3 g7g6
;
b2b3 c7c5 f2f3 h7h6
;
b2b3 c7c5 f2f3 a7a5
;
b2b3 c7c5 f2f3 b7b5
;
b2b3 c7c5 f2f3 d7d5
;
b2b3 c7c5 f2f3 e7e5
;
b2b3 c7c5 f2f3 f7f5
;
b2b3 c7c5 f2f3 g7g5
;
b2b3 c7c5 f2f3 h7h5
;
b2b3 c7c5 g2g3 a7a6
;
b2b3 c7c5 g2g3 b7b6
;
b2b3 c7c5 g2g3 d7d6
;
b2b3 c7c5 g2g3 e7e6
;
b2b3 c7c5 g2g3 f7f6
;
b2b3 c7c5 g2g3 g7g6
;
b2b3 c7c5 g2g3 h7h6
;
b2b3 c7c5 g2g3 a7a5
;
b2b3 c7c5 g2g3 b7b5
;
b2b3 c7c5 g2g3 d7d5
;
b2b3 c7c5 g2g3 e7e5
;
b2b3 c7c5 g2g3 f7f5
;
b2b3 c7c5 g2g3 g7g5
;
b2b3 c7c5 g2g3 h7h5
;
b2b3 c7c5 h2h3 a7a6
;
b2b3 c7c5 h2h3 b7b6
;
b2b3 c7c5 h2h3 d7d6
;
b2b3 c7c5 h2h3 e7e6
;
b2b3 c7c5 h2h3 f7f6
;
b2b3 c7c5 h2h3 g7g6
;
b2b3 c7c5 h2h3 h7h6
;
b2b3 c7c5 h2h3 a7a5
;
b2b3 c7c5 h2h3 b7b5
;
b2b3 c7c5 h2h3 d7d5
;
b2b3 c7c5 h2h3 e7e5
;
b2b3 c7c5 h2h3 f7f5
;
b2b3 c7c5 h2h3 g7g5
;
b2b3 c7c5 h2h3 h7h5
;
b2b3 c7c5 a2a4 a7a6
;
b2b3 c7c5 a2a4 b7b6
;
b2b3 c7c5 a2a4 d7d6
;
b2b3 c7c5 a2a4 e7e6
;
b2b3 c7c5 a2a4 f7f6
;
b2b3 c7c5 a2a4 g7g6
;
b2b3 c7c5 a2a4 h7h6
;
b2b3 c7c5 a2a4 a7a5
;
b2b3 c7c5 a2a4 b7b5
;
b2b3 c7c5 a2a4 d7d5
;
b2b3 c7c5 a2a4 e7e5
;
b2b3 c7c5 a2a4 f7f5
;
b2b3 c7c5 a2a4 g7g5
;
b2b3 c7c5 a2a4 h7h5
;
b2b3 c7c5 c2c4 a7a6
;
b2b3 c7c5 c2c4 b7b6
;
b2b3 c7c5 c2c4 d7d6
;
b2b3 c7c5 c2c4 e7e6
;
b2b3 c7c5 c2c4 f7f6
;
b2b3 c7c5 c2c4 g7g6
;
b2b3 c7c5 c2c4 h7h6
;
b2b3 c7c5 c2c4 a7a5
;
b2b3 c7c5 c2c4 b7b5
;
b2b3 c7c5 c2c4 d7d5
;
b2b3 c7c5 c2c4 e7e5
;
b2b3 c7c5 c2c4 f7f5
;
b2b3 c7c5 c2c4 g7g5
;
b2b3 c7c5 c2c4 h7h5
;
b2b3 c7c5 d2d4 a7a6
;
b2b3 c7c5 d2d4 b7b6
;
b2b3 c7c5 d2d4 d7d6
;
b2b3 c7c5 d2d4 e7e6
;
b2b3 c7c5 d2d4 f7f6
;
b2b3 c7c5 d2d4 g7g6
;
b2b3 c7c5 d2d4 h7h6
;
b2b3 c7c5 d2d4 a7a5
;
b2b3 c7c5 d2d4 b7b5
;
b2b3 c7c5 d2d4 d7d5
;
b2b3 c7c5 d2d4 e7e5
;
b2b3 c7c5 d2d4 f7f5
;
b2b3 c7c5 d2d4 g7g5
;
b2b3 c7c5 d2d4 h7h5
;
b2b3 c7c5 e2e4 a7a6
;
b2b3 c7c5 e2e4 b7b6
;
b2b3 c7c5 e2e4 d7d6
;
b2b3 c7c5 e2e4 e7e6
;
b2b3 c7c5 e2e4 f7f6
;
b2b3 c7c5 e2e4 g7g6
;
b2b3 c7c5 e2e4 h7h6
;
b2b3 c7c5 e2e4 a7a5
;
b2b3 c7c5 e2e4 b7b5
;
b2b3 c7c5 e2e4 d7d5
;
b2b3 c7c5 e2e4 e7e5
;
b2b3 c7c5 e2e4 f7f5
;
b2b3 c7c5 e2e4 g7g5
;
b2b3 c7c5 e2e4 h7h5
;
b2b3 c7c5 f2f4 a7a6
;
b2b3 c7c5 f2f4 b7b6
;
b2b3 c7c5 f2f4 d7d6
;
b2b3 c7c5 f2f4 e7e6
;
b2b3 c7c5 f2f4 f7f6
;
b2b3 c7c5 f2f4 g7g6
;
b2b3 c7c5 f2f4 h7h6
;
b2b3 c7c5 f2f4 a7a5
;
b2b3 c7c5 f2f4 b7b5
;
b2b3 c7c5 f2f4 d7d5
;
b2b3 c7c5 f2f4 e7e5
;
b2b3 c7c5 f2f4 f7f5
;
b2b3 c7c5 f2f4 g7g5
;
b2b3 c7c5 f2f4 h7h5
;
b2b3 c7c5 g2g4 a7a6
;
b2b3 c7c5 g2g4 b7b6
;
b2b3 c7c5 g2g4 d7d6
;
b2b3 c7c5 g2g4 e7e6
;
b2b3 c7c5 g2g4 f7f6
;
b2b3 c7c5 g2g4 g7g6
;
b2b3 c7c5 g2g4 h7h6
;
b2b3 c7c5 g2g4 a7a5
;
b2b3 c7c5 g2g4 b7b5
;
b2b3 c7c5 g2g4 d7d5
;
b2b3 c7c5 g2g4 e7e5
;
b2b3 c7c5 g2g4 f7f5
;
b2b3 c7c5 g2g4 g7g5
;
b2b3 c7c5 g2g4 h7h5
;
b2b3 c7c5 h2h4 a7a6
;
b2b3 c7c5 h2h4 b7b6
;
b2b3 c7c5 h2h4 d7d6
;
b2b3 c7c5 h2h4 e7e6
;
b2b3 c7c5 h2h4 f7f6
;
b2b3 c7c5 h2h4 g7g6
;
b2b3 c7c5 h2h4 h7h6
;
b2b3 c7c5 h2h4 a7a5
;
b2b3 c7c5 h2h4 b7b5
;
b2b3 c7c5 h2h4 d7d5
;
b2b3 c7c5 h2h4 e7e5
;
b2b3 c7c5 h2h4 f7f5
;
b2b3 c7c5 h2h4 g7g5
;
b2b3 c7c5 h2h4 h7h5
;
b2b3 d7d5 a2a3 a7a6
;
b2b3 d7d5 a2a3 b7b6
;
b2b3 d7d5 a2a3 c7c6
;
b2b3 d7d5 a2a3 e7e6
;
b2b3 d7d5 a2a3 f7f6
;
b2b3 d7d5 a2a3 g7g6
;
b2b3 d7d5 a2a3 h7h6
;
b2b3 d7d5 a2a3 a7a5
;
b2b3 d7d5 a2a3 b7b5
;
b2b3 d7d5 a2a3 c7c5
;
b2b3 d7d5 a2a3 e7e5
;
b2b3 d7d5 a2a3 f7f5
;
b2b3 d7d5 a2a3 g7g5
;
b2b3 d7d5 a2a3 h7h5
;
b2b3 d7d5 c2c3 a7a6
;
b2b3 d7d5 c2c3 b7b6
;
b2b3 d7d5 c2c3 c7c6
;
b2b3 d7d5 c2c3 e7e6
;
b2b3 d7d5 c2c3 f7f6
;
b2b3 d7d5 c2c3 g7g6
;
b2b3 d7d5 c2c3 h7h6
;
b2b3 d7d5 c2c3 a7a5
;
b2b3 d7d5 c2c3 b7b5
;
b2b3 d7d5 c2c3 c7c5
;
b2b3 d7d5 c2c3 e7e5
;
b2b3 d7d5 c2c3 f7f5
;
b2b3 d7d5 c2c3 g7g5
;
b2b3 d7d5 c2c3 h7h5
;
b2b3 d7d5 d2d3 a7a6
;
b2b3 d7d5 d2d3 b7b6
;
b2b3 d7d5 d2d3 c7c6
;
b2b3 d7d5 d2d3 e7e6
;
b2b3 d7d5 d2d3 f7f6
;
b2b3 d7d5 d2d3 g7g6
;
b2b3 d7d5 d2d3 h7h6
;
b2b3 d7d5 d2d3 a7a5
;
b2b3 d7d5 d2d3 b7b5
;
b2b3 d7d5 d2d3 c7c5
;
b2b3 d7d5 d2d3 e7e5
;
b2b3 d7d5 d2d3 f7f5
;
b2b3 d7d5 d2d3 g7g5
;
b2b3 d7d5 d2d3 h7h5
;
b2b3 d7d5 e2e3 a7a6
;
b2b3 d7d5 e2e3 b7b6
;
b2b3 d7d5 e2e3 c7c6
;
b2b3 d7d5 e2e3 e7e6
;
b2b3 d7d5 e2e3 f7f6
;
b2b3 d7d5 e2e3 g7g6
;
b2b3 d7d5 e2e3 h7h6
;
b2b3 d7d5 e2e3 a7a5
;
b2b3 d7d5 e2e3 b7b5
;
b2b3 d7d5 e2e3 c7c5
;
b2b3 d7d5 e2e3 e7e5
;
b2b3 d7d5 e2e3 f7f5
;
b2b3 d7d5 e2e3 g7g5
;
b2b3 d7d5 e2e3 h7h5
;
b2b3 d7d5 f2f3 a7a6
;
b2b3 d7d5 f2f3 b7b6
;
b2b3 d7d5 f2f3 c7c6
;
b2b3 d7d5 f2f3 e7e6
;
b2b3 d7d5 f2f3 f7f6
;
b2b3 d7d5 f2f3 g7g6
;
b2b3 d7d5 f2f3 h7h6
;
b2b3 d7d5 f2f3 a7a5
;
b2b3 d7d5 f2f3 b7b5
;
b2b3 d7d5 f2f3 c7c5
;
b2b3 d7d5 f2f3 e7e5
;
b2b3 d7d5 f2f3 f7f5
;
b2b3 d7d5 f2f3 g7g5
;
b2b3 d7d5 f2f3 h7h5
;
b2b3 d7d5 g2g3 a7a6
;
b2b3 d7d5 g2g3 b7b6
;
b2b3 d7d5 g2g3 c7c6
;
b2b3 d7d5 g2g3 e7e6
;
b2b3 d7d5 g2g3 f7f6
;
b2b3 d7d5 g2g3 g7g6
;
b2b3 d7d5 g2g3 h7h6
;
b2b3 d7d5 g2g3 a7a5
;
b2b3 d7d5 g2g3 b7b5
;
b2b3 d7d5 g2g3 c7c5
;
b2b3 d7d5 g2g3 e7e5
;
b2b3 d7d5 g2g3 f7f5
;
b2b3 d7d5 g2g3 g7g5
;
b2b3 d7d5 g2g3 h7h5
;
b2b3 d7d5 h2h3 a7a6
;
b2b3 d7d5 h2h3 b7b6
;
b2b3 d7d5 h2h3 c7c6
;
b2b3 d7d5 h2h3 e7e6
;
b2b3 d7d5 h2h3 f7f6
;
b2b3 d7d5 h2h3 g7g6
;
b2b3 d7d5 h2h3 h7h6
;
b2b3 d7d5 h2h3 a7a5
;
b2b3 d7d5 h2h3 b7b5
;
b2b3 d7d5 h2h3 c7c5
;
b2b3 d7d5 h2h3 e7e5
;
b2b3 d7d5 h2h3 f7f5
;
b2b3 d7d5 h2h3 g7g5
;
b2b3 d7d5 h2h3 h7h5
;
b2b3 d7d5 a2a4 a7a6
;
b2b3 d7d5 a2a4 b7b6
;
b2b3 d7d5 a2a4 c7c6
;
b2b3 d7d5 a2a4 e7e6
;
b2b3 d7d5 a2a4 f7f6
;
b2b3 d7d5 a2a4 g7g6
;
b2b3 d7d5 a2a4 h7h6
;
b2b3 d7d5 a2a4 a7a5
;
b2b3 d7d5 a2a4 b7b5
;
b2b3 d7d5 a2a4 c7c5
;
b2b3 d7d5 a2a4 e7e5
;
b2b3 d7d5 a2a4 f7f5
;
b2b3 d7d5 a2a4 g7g5
;
b2b3 d7d5 a2a4 h7h5
;
b2b3 d7d5 c2c4 a7a6
;
b2b3 d7d5 c2c4 b7b6
;
b2b3 d7d5 c2c4 c7c6
;
b2b3 d7d5 c2c4 e7e6
;
b2b3 d7d5 c2c4 f7f6
;
b2b3 d7d5 c2c4 g7g6
;
b2b3 d7d5 c2c4 h7h6
;
b2b3 d7d5 c2c4 a7a5
;
b2b3 d7d5 c2c4 b7b5
;
b2b3 d7d5 c2c4 c7c5
;
b2b3 d7d5 c2c4 e7e5
;
b2b3 d7d5 c2c4 f7f5
;
b2b3 d7d5 c2c4 g7g5
;
b2b3 d7d5 c2c4 h7h5
;
b2b3 d7d5 d2d4 a7a6
;
b2b3 d7d5 d2d4 b7b6
;
b2b3 d7d5 d2d4 c7c6
;
b2b3 d7d5 d2d4 e7e6
;
b2b3 d7d5 d2d4 f7f6
;
b2b3 d7d5 d2d4 g7g6
;
b2b3 d7d5 d2d4 h7h6
;
b2b3 d7d5 d2d4 a7a5
;
b2b3 d7d5 d2d4 b7b5
;
b2b3 d7d5 d2d4 c7c5
;
b2b3 d7d5 d2d4 e7e5
;
b2b3 d7d5 d2d4 f7f5
;
b2b3 d7d5 d2d4 g7g5
;
b2b3 d7d5 d2d4 h7h5
;
b2b3 d7d5 e2e4 a7a6
;
b2b3 d7d5 e2e4 b7b6
;
b2b3 d7d5 e2e4 c7c6
;
b2b3 d7d5 e2e4 e7e6
;
b2b3 d7d5 e2e4 f7f6
;
b2b3 d7d5 e2e4 g7g6
;
b2b3 d7d5 e2e4 h7h6
;
b2b3 d7d5 e2e4 a7a5
;
b2b3 d7d5 e2e4 b7b5
;
b2b3 d7d5 e2e4 c7c5
;
b2b3 d7d5 e2e4 e7e5
;
b2b3 d7d5 e2e4 f7f5
;
b2b3 d7d5 e2e4 g7g5
;
b2b3 d7d5 e2e4 h7h5
;
b2b3 d7d5 f2f4 a7a6
;
b2b3 d7d5 f2f4 b7b6
;
b2b3 d7d5 f2f4 c7c6
;
b2b3 d7d5 f2f4 e7e6
;
b2b3 d7d5 f2f4 f7f6
;
b2b3 d7d5 f2f4 g7g6
;
b2b3 d7d5 f2f4 h7h6
;
b2b3 d7d5 f2f4 a7a5
;
b2b3 d7d5 f2f4 b7b5
;
b2b3 d7d5 f2f4 c7c5
;
b2b3 d7d5 f2f4 e7e5
;
b2b3 d7d5 f2f4 f7f5
;
b2b3 d7d5 f2f4 g7g5
;
b2b3 d7d5 f2f4 h7h5
;
b2b3 d7d5 g2g4 a7a6
;
b2b3 d7d5 g2g4 b7b6
;
b2b3 d7d5 g2g4 c7c6
;
b2b3 d7d5 g2g4 e7e6
;
b2b3 d7d5 g2g4 f7f6
;
b2b3 d7d5 g2g4 g7g6
;
b2b3 d7d5 g2g4 h7h6
;
b2b3 d7d5 g2g4 a7a5
;
b2b3 d7d5 g2g4 b7b5
;
b2b3 d7d5 g2g4 c7c5
;
b2b3 d7d5 g2g4 e7e5
;
b2b3 d7d5 g2g4 f7f5
;
b2b3 d7d5 g2g4 g7g5
;
b2b3 d7d5 g2g4 h7h5
;
b2b3 d7d5 h2h4 a7a6
;
b2b3 d7d5 h2h4 b7b6
;
b2b3 d7d5 h2h4 c7c6
;
b2b3 d7d5 h2h4 e7e6
;
b2b3 d7d5 h2h4 f7f6
;
b2b3 d7d5 h2h4 g7g6
;
b2b3 d7d5 h2h4 h7h6
;
b2b3 d7d5 h2h4 a7a5
;
b2b3 d7d5 h2h4 b7b5
;
b2b3 d7d5 h2h4 c7c5
;
b2b3 d7d5 h2h4 e7e5
;
b2b3 d7d5 h2h4 f7f5
;
b2b3 d7d5 h2h4 g7g5
;
b2b3 d7d5 h2h4 h7h5
;
b2b3 e7e5 a2a3 a7a6
;
b2b3 e7e5 a2a3 b7b6
;
b2b3 e7e5 a2a3 c7c6
;
b2b3 e7e5 a2a3 d7d6
;
b2b3 e7e5 a2a3 f7f6
;
b2b3 e7e5 a2a3 g7g6
;
b2b3 e7e5 a2a3 h7h6
;
b2b3 e7e5 a2a3 a7a5
;
b2b3 e7e5 a2a3 b7b5
;
b2b3 e7e5 a2a3 c7c5
;
b2b3 e7e5 a2a3 d7d5
;
b2b3 e7e5 a2a3 f7f5
;
b2b3 e7e5 a2a3 g7g5
;
b2b3 e7e5 a2a3 h7h5
;
b2b3 e7e5 c2c3 a7a6
;
b2b3 e7e5 c2c3 b7b6
;
b2b3 e7e5 c2c3 c7c6
;
b2b3 e7e5 c2c3 d7d6
;
b2b3 e7e5 c2c3 f7f6
;
b2b3 e7e5 c2c3 g7g6
;
b2b3 e7e5 c2c3 h7h6
;
b2b3 e7e5 c2c3 a7a5
;
b2b3 e7e5 c2c3 b7b5
;
b2b3 e7e5 c2c3 c7c5
;
b2b3 e7e5 c2c3 d7d5
;
b2b3 e7e5 c2c3 f7f5
;
b2b3 e7e5 c2c3 g7g5
;
b2b3 e7e5 c2c3 h7h5
;
b2b3 e7e5 d2d3 a7a6
;
b2b3 e7e5 d2d3 b7b6
;
b2b3 e7e5 d2d3 c7c6
;
b2b3 e7e5 d2d3 d7d6
;
b2b3 e7e5 d2d3 f7f6
;
b2b3 e7e5 d2d3 g7g6
;
b2b3 e7e5 d2d3 h7h6
;
b2b3 e7e5 d2d3 a7a5
;
b2b3 e7e5 d2d3 b7b5
;
b2b3 e7e5 d2d3 c7c5
;
b2b3 e7e5 d2d3 d7d5
;
b2b3 e7e5 d2d3 f7f5
;
b2b3 e7e5 d2d3 g7g5
;
b2b3 e7e5 d2d3 h7h5
;
b2b3 e7e5 e2e3 a7a6
;
b2b3 e7e5 e2e3 b7b6
;
b2b3 e7e5 e2e3 c7c6
;
b2b3 e7e5 e2e3 d7d6
;
b2b3 e7e5 e2e3 f7f6
;
b2b3 e7e5 e2e3 g7g6
;
b2b3 e7e5 e2e3 h7h6
;
b2b3 e7e5 e2e3 a7a5
;
b2b3 e7e5 e2e3 b7b5
;
b2b3 e7e5 e2e3 c7c5
;
b2b3 e7e5 e2e3 d7d5
;
b2b3 e7e5 e2e3 f7f5
;
b2b3 e7e5 e2e3 g7g5
;
b2b3 e7e5 e2e3 h7h5
;
b2b3 e7e5 f2f3 a7a6
;
b2b3 e7e5 f2f3 b7b6
;
b2b3 e7e5 f2f3 c7c6
;
b2b3 e7e5 f2f3 d7d6
;
b2b3 e7e5 f2f3 f7f6
;
b2b3 e7e5 f2f3 g7g6
;
b2b3 e7e5 f2f3 h7h6
;
b2b3 e7e5 f2f3 a7a5
;
b2b3 e7e5 f2f3 b7b5
;
b2b3 e7e5 f2f3 c7c5
;
b2b3 e7e5 f2f3 d7d5
;
b2b3 e7e5 f2f3 f7f5
;
b2b3 e7e5 f2f3 g7g5
;
b2b3 e7e5 f2f3 h7h5
;
b2b3 e7e5 g2g3 a7a6
;
b2b3 e7e5 g2g3 b7b6
;
b2b3 e7e5 g2g3 c7c6
;
b2b3 e7e5 g2g3 d7d6
;
b2b3 e7e5 g2g3 f7f6
;
b2b3 e7e5 g2g3 g7g6
;
b2b3 e7e5 g2g3 h7h6
;
b2b3 e7e5 g2g3 a7a5
;
b2b3 e7e5 g2g3 b7b5
;
b2b3 e7e5 g2g3 c7c5
;
b2b3 e7e5 g2g3 d7d5
;
b2b3 e7e5 g2g3 f7f5
;
b2b3 e7e5 g2g3 g7g5
;
b2b3 e7e5 g2g3 h7h5
;
b2b3 e7e5 h2h3 a7a6
;
b2b3 e7e5 h2h3 b7b6
;
b2b3 e7e5 h2h3 c7c6
;
b2b3 e7e5 h2h3 d7d6
;
b2b3 e7e5 h2h3 f7f6
;
b2b3 e7e5 h2h3 g7g6
;
b2b3 e7e5 h2h3 h7h6
;
b2b3 e7e5 h2h3 a7a5
;
b2b3 e7e5 h2h3 b7b5
;
b2b3 e7e5 h2h3 c7c5
;
b2b3 e7e5 h2h3 d7d5
;
b2b3 e7e5 h2h3 f7f5
;
b2b3 e7e5 h2h3 g7g5
;
b2b3 e7e5 h2h3 h7h5
;
b2b3 e7e5 a2a4 a7a6
;
b2b3 e7e5 a2a4 b7b6
;
b2b3 e7e5 a2a4 c7c6
;
b2b3 e7e5 a2a4 d7d6
;
b2b3 e7e5 a2a4 f7f6
;
b2b3 e7e5 a2a4 g7g6
;
b2b3 e7e5 a2a4 h7h6
;
b2b3 e7e5 a2a4 a7a5
;
b2b3 e7e5 a2a4 b7b5
;
b2b3 e7e5 a2a4 c7c5
;
b2b3 e7e5 a2a4 d7d5
;
b2b3 e7e5 a2a4 f7f5
;
b2b3 e7e5 a2a4 g7g5
;
b2b3 e7e5 a2a4 h7h5
;
b2b3 e7e5 c2c4 a7a6
;
b2b3 e7e5 c2c4 b7b6
;
b2b3 e7e5 c2c4 c7c6
;
b2b3 e7e5 c2c4 d7d6
;
b2b3 e7e5 c2c4 f7f6
;
b2b3 e7e5 c2c4 g7g6
;
b2b3 e7e5 c2c4 h7h6
;
b2b3 e7e5 c2c4 a7a5
;
b2b3 e7e5 c2c4 b7b5
;
b2b3 e7e5 c2c4 c7c5
;
b2b3 e7e5 c2c4 d7d5
;
b2b3 e7e5 c2c4 f7f5
;
b2b3 e7e5 c2c4 g7g5
;
b2b3 e7e5 c2c4 h7h5
;
b2b3 e7e5 d2d4 a7a6
;
b2b3 e7e5 d2d4 b7b6
;
b2b3 e7e5 d2d4 c7c6
;
b2b3 e7e5 d2d4 d7d6
;
b2b3 e7e5 d2d4 f7f6
;
b2b3 e7e5 d2d4 g7g6
;
b2b3 e7e5 d2d4 h7h6
;
b2b3 e7e5 d2d4 a7a5
;
b2b3 e7e5 d2d4 b7b5
;
b2b3 e7e5 d2d4 c7c5
;
b2b3 e7e5 d2d4 d7d5
;
b2b3 e7e5 d2d4 f7f5
;
b2b3 e7e5 d2d4 g7g5
;
b2b3 e7e5 d2d4 h7h5
;
b2b3 e7e5 e2e4 a7a6
;
b2b3 e7e5 e2e4 b7b6
;
b2b3 e7e5 e2e4 c7c6
;
b2b3 e7e5 e2e4 d7d6
;
b2b3 e7e5 e2e4 f7f6
;
b2b3 e7e5 e2e4 g7g6
;
b2b3 e7e5 e2e4 h7h6
;
b2b3 e7e5 e2e4 a7a5
;
b2b3 e7e5 e2e4 b7b5
;
b2b3 e7e5 e2e4 c7c5
;
b2b3 e7e5 e2e4 d7d5
;
b2b3 e7e5 e2e4 f7f5
;
b2b3 e7e5 e2e4 g7g5
;
b2b3 e7e5 e2e4 h7h5
;
b2b3 e7e5 f2f4 a7a6
;
b2b3 e7e5 f2f4 b7b6
;
b2b3 e7e5 f2f4 c7c6
;
b2b3 e7e5 f2f4 d7d6
;
b2b3 e7e5 f2f4 f7f6
;
b2b3 e7e5 f2f4 g7g6
;
b2b3 e7e5 f2f4 h7h6
;
b2b3 e7e5 f2f4 a7a5
;
b2b3 e7e5 f2f4 b7b5
;
b2b3 e7e5 f2f4 c7c5
;
b2b3 e7e5 f2f4 d7d5
;
b2b3 e7e5 f2f4 f7f5
;
b2b3 e7e5 f2f4 g7g5
;
b2b3 e7e5 f2f4 h7h5
;
b2b3 e7e5 g2g4 a7a6
;
b2b3 e7e5 g2g4 b7b6
;
b2b3 e7e5 g2g4 c7c6
;
b2b3 e7e5 g2g4 d7d6
;
b2b3 e7e5 g2g4 f7f6
;
b2b3 e7e5 g2g4 g7g6
;
b2b3 e7e5 g2g4 h7h6
;
b2b3 e7e5 g2g4 a7a5
;
b2b3 e7e5 g2g4 b7b5
;
b2b3 e7e5 g2g4 c7c5
;
b2b3 e7e5 g2g4 d7d5
;
b2b3 e7e5 g2g4 f7f5
;
b2b3 e7e5 g2g4 g7g5
;
b2b3 e7e5 g2g4 h7h5
;
b2b3 e7e5 h2h4 a7a6
;
b2b3 e7e5 h2h4 b7b6
;
b2b3 e7e5 h2h4 c7c6
;
b2b3 e7e5 h2h4 d7d6
;
b2b3 e7e5 h2h4 f7f6
;
b2b3 e7e5 h2h4 g7g6
;
b2b3 e7e5 h2h4 h7h6
;
b2b3 e7e5 h2h4 a7a5
;
b2b3 e7e5 h2h4 b7b5
;
b2b3 e7e5 h2h4 c7c5
;
b2b3 e7e5 h2h4 d7d5
;
b2b3 e7e5 h2h4 f7f5
;
b2b3 e7e5 h2h4 g7g5
;
b2b3 e7e5 h2h4 h7h5
;
b2b3 f7f5 a2a3 a7a6
;
b2b3 f7f5 a2a3 b7b6
;
b2b3 f7f5 a2a3 c7c6
;
b2b3 f7f5 a2a3 d7d6
;
b2b3 f7f5 a2a3 e7e6
;
b2b3 f7f5 a2a3 g7g6
;
b2b3 f7f5 a2a3 h7h6
;
b2b3 f7f5 a2a3 a7a5
;
b2b3 f7f5 a2a3 b7b5
;
b2b3 f7f5 a2a3 c7c5
;
b2b3 f7f5 a2a3 d7d5
;
b2b3 f7f5 a2a3 e7e5
;
b2b3 f7f5 a2a3 g7g5
;
b2b3 f7f5 a2a3 h7h5
;
b2b3 f7f5 c2c3 a7a6
;
b2b3 f7f5 c2c3 b7b6
;
b2b3 f7f5 c2c3 c7c6
;
b2b3 f7f5 c2c3 d7d6
;
b2b3 f7f5 c2c3 e7e6
;
b2b3 f7f5 c2c3 g7g6
;
b2b3 f7f5 c2c3 h7h6
;
b2b3 f7f5 c2c3 a7a5
;
b2b3 f7f5 c2c3 b7b5
;
b2b3 f7f5 c2c3 c7c5
;
b2b3 f7f5 c2c3 d7d5
;
b2b3 f7f5 c2c3 e7e5
;
b2b3 f7f5 c2c3 g7g5
;
b2b3 f7f5 c2c3 h7h5
;
b2b3 f7f5 d2d3 a7a6
;
b2b3 f7f5 d2d3 b7b6
;
b2b3 f7f5 d2d3 c7c6
;
b2b3 f7f5 d2d3 d7d6
;
b2b3 f7f5 d2d3 e7e6
;
b2b3 f7f5 d2d3 g7g6
;
b2b3 f7f5 d2d3 h7h6
;
b2b3 f7f5 d2d3 a7a5
;
b2b3 f7f5 d2d3 b7b5
;
b2b3 f7f5 d2d3 c7c5
;
b2b3 f7f5 d2d3 d7d5
;
b2b3 f7f5 d2d3 e7e5
;
b2b3 f7f5 d2d3 g7g5
;
b2b3 f7f5 d2d3 h7h5
;
b2b3 f7f5 e2e3 a7a6
;
b2b3 f7f5 e2e3 b7b6
;
b2b3 f7f5 e2e3 c7c6
;
b2b3 f7f5 e2e3 d7d6
;
b2b3 f7f5 e2e3 e7e6
;
b2b3 f7f5 e2e3 g7g6
;
b2b3 f7f5 e2e3 h7h6
;
b2b3 f7f5 e2e3 a7a5
;
b2b3 f7f5 e2e3 b7b5
;
b2b3 f7f5 e2e3 c7c5
;
b2b3 f7f5 e2e3 d7d5
;
b2b3 f7f5 e2e3 e7e5
;
b2b3 f7f5 e2e3 g7g5
;
b2b3 f7f5 e2e3 h7h5
;
b2b3 f7f5 f2f3 a7a6
;
b2b3 f7f5 f2f3 b7b6
;
b2b3 f7f5 f2f3 c7c6
;
b2b3 f7f5 f2f3 d7d6
;
b2b3 f7f5 f2f3 e7e6
;
b2b3 f7f5 f2f3 g7g6
;
b2b3 f7f5 f2f3 h7h6
;
b2b3 f7f5 f2f3 a7a5
;
b2b3 f7f5 f2f3 b7b5
;
b2b3 f7f5 f2f3 c7c5
;
b2b3 f7f5 f2f3 d7d5
;
b2b3 f7f5 f2f3 e7e5
;
b2b3 f7f5 f2f3 g7g5
;
b2b3 f7f5 f2f3 h7h5
;
b2b3 f7f5 g2g3 a7a6
;
b2b3 f7f5 g2g3 b7b6
;
b2b3 f7f5 g2g3 c7c6
;
b2b3 f7f5 g2g3 d7d6
;
b2b3 f7f5 g2g3 e7e6
;
b2b3 f7f5 g2g3 g7g6
;
b2b3 f7f5 g2g3 h7h6
;
b2b3 f7f5 g2g3 a7a5
;
b2b3 f7f5 g2g3 b7b5
;
b2b3 f7f5 g2g3 c7c5
;
b2b3 f7f5 g2g3 d7d5
;
b2b3 f7f5 g2g3 e7e5
;
b2b3 f7f5 g2g3 g7g5
;
b2b3 f7f5 g2g3 h7h5
;
b2b3 f7f5 h2h3 a7a6
;
b2b3 f7f5 h2h3 b7b6
;
b2b3 f7f5 h2h3 c7c6
;
b2b3 f7f5 h2h3 d7d6
;
b2b3 f7f5 h2h3 e7e6
;
b2b3 f7f5 h2h3 g7g6
;
b2b3 f7f5 h2h3 h7h6
;
b2b3 f7f5 h2h3 a7a5
;
b2b3 f7f5 h2h3 b7b5
;
b2b3 f7f5 h2h3 c7c5
;
b2b3 f7f5 h2h3 d7d5
;
b2b3 f7f5 h2h3 e7e5
;
b2b3 f7f5 h2h3 g7g5
;
b2b3 f7f5 h2h3 h7h5
;
b2b3 f7f5 a2a4 a7a6
;
b2b3 f7f5 a2a4 b7b6
;
b2b3 f7f5 a2a4 c7c6
;
b2b3 f7f5 a2a4 d7d6
;
b2b3 f7f5 a2a4 e7e6
;
b2b3 f7f5 a2a4 g7g6
;
b2b3 f7f5 a2a4 h7h6
;
b2b3 f7f5 a2a4 a7a5
;
b2b3 f7f5 a2a4 b7b5
;
b2b3 f7f5 a2a4 c7c5
;
b2b3 f7f5 a2a4 d7d5
;
b2b3 f7f5 a2a4 e7e5
;
b2b3 f7f5 a2a4 g7g5
;
b2b3 f7f5 a2a4 h7h5
;
b2b3 f7f5 c2c4 a7a6
;
b2b3 f7f5 c2c4 b7b6
;
b2b3 f7f5 c2c4 c7c6
;
b2b3 f7f5 c2c4 d7d6
;
b2b3 f7f5 c2c4 e7e6
;
b2b3 f7f5 c2c4 g7g6
;
b2b3 f7f5 c2c4 h7h6
;
b2b3 f7f5 c2c4 a7a5
;
b2b3 f7f5 c2c4 b7b5
;
b2b3 f7f5 c2c4 c7c5
;
b2b3 f7f5 c2c4 d7d5
;
b2b3 f7f5 c2c4 e7e5
;
b2b3 f7f5 c2c4 g7g5
;
b2b3 f7f5 c2c4 h7h5
;
b2b3 f7f5 d2d4 a7a6
;
b2b3 f7f5 d2d4 b7b6
;
b2b3 f7f5 d2d4 c7c6
;
b2b3 f7f5 d2d4 d7d6
;
b2b3 f7f5 d2d4 e7e6
;
b2b3 f7f5 d2d4 g7g6
;
b2b3 f7f5 d2d4 h7h6
;
b2b3 f7f5 d2d4 a7a5
;
b2b3 f7f5 d2d4 b7b5
;
b2b3 f7f5 d2d4 c7c5
;
b2b3 f7f5 d2d4 d7d5
;
b2b3 f7f5 d2d4 e7e5
;
b2b3 f7f5 d2d4 g7g5
;
b2b3 f7f5 d2d4 h7h5
;
b2b3 f7f5 e2e4 a7a6
;
b2b3 f7f5 e2e4 b7b6
;
b2b3 f7f5 e2e4 c7c6
;
b2b3 f7f5 e2e4 d7d6
;
b2b3 f7f5 e2e4 e7e6
;
b2b3 f7f5 e2e4 g7g6
;
b2b3 f7f5 e2e4 h7h6
;
b2b3 f7f5 e2e4 a7a5
;
b2b3 f7f5 e2e4 b7b5
;
b2b3 f7f5 e2e4 c7c5
;
b2b3 f7f5 e2e4 d7d5
;
b2b3 f7f5 e2e4 e7e5
;
b2b3 f7f5 e2e4 g7g5
;
b2b3 f7f5 e2e4 h7h5
;
b2b3 f7f5 f2f4 a7a6
;
b2b3 f7f5 f2f4 b7b6
;
b2b3 f7f5 f2f4 c7c6
;
b2b3 f7f5 f2f4 d7d6
;
b2b3 f7f5 f2f4 e7e6
;
b2b3 f7f5 f2f4 g7g6
;
b2b3 f7f5 f2f4 h7h6
;
b2b3 f7f5 f2f4 a7a5
;
b2b3 f7f5 f2f4 b7b5
;
b2b3 f7f5 f2f4 c7c5
;
b2b3 f7f5 f2f4 d7d5
;
b2b3 f7f5 f2f4 e7e5
;
b2b3 f7f5 f2f4 g7g5
;
b2b3 f7f5 f2f4 h7h5
;
b2b3 f7f5 g2g4 a7a6
;
b2b3 f7f5 g2g4 b7b6
;
b2b3 f7f5 g2g4 c7c6
;
b2b3 f7f5 g2g4 d7d6
;
b2b3 f7f5 g2g4 e7e6
;
b2b3 f7f5 g2g4 g7g6
;
b2b3 f7f5 g2g4 h7h6
;
b2b3 f7f5 g2g4 a7a5
;
b2b3 f7f5 g2g4 b7b5
;
b2b3 f7f5 g2g4 c7c5
;
b2b3 f7f5 g2g4 d7d5
;
b2b3 f7f5 g2g4 e7e5
;
b2b3 f7f5 g2g4 g7g5
;
b2b3 f7f5 g2g4 h7h5
;
b2b3 f7f5 h2h4 a7a6
;
b2b3 f7f5 h2h4 b7b6
;
b2b3 f7f5 h2h4 c7c6
;
b2b3 f7f5 h2h4 d7d6
;
b2b3 f7f5 h2h4 e7e6
;
b2b3 f7f5 h2h4 g7g6
;
b2b3 f7f5 h2h4 h7h6
;
b2b3 f7f5 h2h4 a7a5
;
b2b3 f7f5 h2h4 b7b5
;
b2b3 f7f5 h2h4 c7c5
;
b2b3 f7f5 h2h4 d7d5
;
b2b3 f7f5 h2h4 e7e5
;
b2b3 f7f5 h2h4 g7g5
;
b2b3 f7f5 h2h4 h7h5
;
b2b3 g7g5 a2a3 a7a6
;
b2b3 g7g5 a2a3 b7b6
;
b2b3 g7g5 a2a3 c7c6
;
b2b3 g7g5 a2a3 d7d6
;
b2b3 g7g5 a2a3 e7e6
;
b2b3 g7g5 a2a3 f7f6
;
b2b3 g7g5 a2a3 h7h6
;
b2b3 g7g5 a2a3 a7a5
;
b2b3 g7g5 a2a3 b7b5
;
b2b3 g7g5 a2a3 c7c5
;
b2b3 g7g5 a2a3 d7d5
;
b2b3 g7g5 a2a3 e7e5
;
b2b3 g7g5 a2a3 f7f5
;
b2b3 g7g5 a2a3 h7h5
;
b2b3 g7g5 c2c3 a7a6
;
b2b3 g7g5 c2c3 b7b6
;
b2b3 g7g5 c2c3 c7c6
;
b2b3 g7g5 c2c3 d7d6
;
b2b3 g7g5 c2c3 e7e6
;
b2b3 g7g5 c2c3 f7f6
;
b2b3 g7g5 c2c3 h7h6
;
b2b3 g7g5 c2c3 a7a5
;
b2b3 g7g5 c2c3 b7b5
;
b2b3 g7g5 c2c3 c7c5
;
b2b3 g7g5 c2c3 d7d5
;
b2b3 g7g5 c2c3 e7e5
;
b2b3 g7g5 c2c3 f7f5
;
b2b3 g7g5 c2c3 h7h5
;
b2b3 g7g5 d2d3 a7a6
;
b2b3 g7g5 d2d3 b7b6
;
b2b3 g7g5 d2d3 c7c6
;
b2b3 g7g5 d2d3 d7d6
;
b2b3 g7g5 d2d3 e7e6
;
b2b3 g7g5 d2d3 f7f6
;
b2b3 g7g5 d2d3 h7h6
;
b2b3 g7g5 d2d3 a7a5
;
b2b3 g7g5 d2d3 b7b5
;
b2b3 g7g5 d2d3 c7c5
;
b2b3 g7g5 d2d3 d7d5
;
b2b3 g7g5 d2d3 e7e5
;
b2b3 g7g5 d2d3 f7f5
;
b2b3 g7g5 d2d3 h7h5
;
b2b3 g7g5 e2e3 a7a6
;
b2b3 g7g5 e2e3 b7b6
;
b2b3 g7g5 e2e3 c7c6
;
b2b3 g7g5 e2e3 d7d6
;
b2b3 g7g5 e2e3 e7e6
;
b2b3 g7g5 e2e3 f7f6
;
b2b3 g7g5 e2e3 h7h6
;
b2b3 g7g5 e2e3 a7a5
;
b2b3 g7g5 e2e3 b7b5
;
b2b3 g7g5 e2e3 c7c5
;
b2b3 g7g5 e2e3 d7d5
;
b2b3 g7g5 e2e3 e7e5
;
b2b3 g7g5 e2e3 f7f5
;
b2b3 g7g5 e2e3 h7h5
;
b2b3 g7g5 f2f3 a7a6
;
b2b3 g7g5 f2f3 b7b6
;
b2b3 g7g5 f2f3 c7c6
;
b2b3 g7g5 f2f3 d7d6
;
b2b3 g7g5 f2f3 e7e6
;
b2b3 g7g5 f2f3 f7f6
;
b2b3 g7g5 f2f3 h7h6
;
b2b3 g7g5 f2f3 a7a5
;
b2b3 g7g5 f2f3 b7b5
;
b2b3 g7g5 f2f3 c7c5
;
b2b3 g7g5 f2f3 d7d5
;
b2b3 g7g5 f2f3 e7e5
;
b2b3 g7g5 f2f3 f7f5
;
b2b3 g7g5 f2f3 h7h5
;
b2b3 g7g5 g2g3 a7a6
;
b2b3 g7g5 g2g3 b7b6
;
b2b3 g7g5 g2g3 c7c6
;
b2b3 g7g5 g2g3 d7d6
;
b2b3 g7g5 g2g3 e7e6
;
b2b3 g7g5 g2g3 f7f6
;
b2b3 g7g5 g2g3 h7h6
;
b2b3 g7g5 g2g3 a7a5
;
b2b3 g7g5 g2g3 b7b5
;
b2b3 g7g5 g2g3 c7c5
;
b2b3 g7g5 g2g3 d7d5
;
b2b3 g7g5 g2g3 e7e5
;
b2b3 g7g5 g2g3 f7f5
;
b2b3 g7g5 g2g3 h7h5
;
b2b3 g7g5 h2h3 a7a6
;
b2b3 g7g5 h2h3 b7b6
;
b2b3 g7g5 h2h3 c7c6
;
b2b3 g7g5 h2h3 d7d6
;
b2b3 g7g5 h2h3 e7e6
;
b2b3 g7g5 h2h3 f7f6
;
b2b3 g7g5 h2h3 h7h6
;
b2b3 g7g5 h2h3 a7a5
;
b2b3 g7g5 h2h3 b7b5
;
b2b3 g7g5 h2h3 c7c5
;
b2b3 g7g5 h2h3 d7d5
;
b2b3 g7g5 h2h3 e7e5
;
b2b3 g7g5 h2h3 f7f5
;
b2b3 g7g5 h2h3 h7h5
;
b2b3 g7g5 a2a4 a7a6
;
b2b3 g7g5 a2a4 b7b6
;
b2b3 g7g5 a2a4 c7c6
;
b2b3 g7g5 a2a4 d7d6
;
b2b3 g7g5 a2a4 e7e6
;
b2b3 g7g5 a2a4 f7f6
;
b2b3 g7g5 a2a4 h7h6
;
b2b3 g7g5 a2a4 a7a5
;
b2b3 g7g5 a2a4 b7b5
;
b2b3 g7g5 a2a4 c7c5
;
b2b3 g7g5 a2a4 d7d5
;
b2b3 g7g5 a2a4 e7e5
;
b2b3 g7g5 a2a4 f7f5
;
b2b3 g7g5 a2a4 h7h5
;
b2b3 g7g5 c2c4 a7a6
;
b2b3 g7g5 c2c4 b7b6
;
b2b3 g7g5 c2c4 c7c6
;
b2b3 g7g5 c2c4 d7d6
;
b2b3 g7g5 c2c4 e7e6
;
b2b3 g7g5 c2c4 f7f6
;
b2b3 g7g5 c2c4 h7h6
;
b2b3 g7g5 c2c4 a7a5
;
b2b3 g7g5 c2c4 b7b5
;
b2b3 g7g5 c2c4 c7c5
;
b2b3 g7g5 c2c4 d7d5
;
b2b3 g7g5 c2c4 e7e5
;
b2b3 g7g5 c2c4 f7f5
;
b2b3 g7g5 c2c4 h7h5
;
b2b3 g7g5 d2d4 a7a6
;
b2b3 g7g5 d2d4 b7b6
;
b2b3 g7g5 d2d4 c7c6
;
b2b3 g7g5 d2d4 d7d6
;
b2b3 g7g5 d2d4 e7e6
;
b2b3 g7g5 d2d4 f7f6
;
b2b3 g7g5 d2d4 h7h6
;
b2b3 g7g5 d2d4 a7a5
;
b2b3 g7g5 d2d4 b7b5
;
b2b3 g7g5 d2d4 c7c5
;
b2b3 g7g5 d2d4 d7d5
;
b2b3 g7g5 d2d4 e7e5
;
b2b3 g7g5 d2d4 f7f5
;
b2b3 g7g5 d2d4 h7h5
;
b2b3 g7g5 e2e4 a7a6
;
b2b3 g7g5 e2e4 b7b6
;
b2b3 g7g5 e2e4 c7c6
;
b2b3 g7g5 e2e4 d7d6
;
b2b3 g7g5 e2e4 e7e6
;
b2b3 g7g5 e2e4 f7f6
;
b2b3 g7g5 e2e4 h7h6
;
b2b3 g7g5 e2e4 a7a5
;
b2b3 g7g5 e2e4 b7b5
;
b2b3 g7g5 e2e4 c7c5
;
b2b3 g7g5 e2e4 d7d5
;
b2b3 g7g5 e2e4 e7e5
;
b2b3 g7g5 e2e4 f7f5
;
b2b3 g7g5 e2e4 h7h5
;
b2b3 g7g5 f2f4 a7a6
;
b2b3 g7g5 f2f4 b7b6
;
b2b3 g7g5 f2f4 c7c6
;
b2b3 g7g5 f2f4 d7d6
;
b2b3 g7g5 f2f4 e7e6
;
b2b3 g7g5 f2f4 f7f6
;
b2b3 g7g5 f2f4 h7h6
;
b2b3 g7g5 f2f4 a7a5
;
b2b3 g7g5 f2f4 b7b5
;
b2b3 g7g5 f2f4 c7c5
;
b2b3 g7g5 f2f4 d7d5
;
b2b3 g7g5 f2f4 e7e5
;
b2b3 g7g5 f2f4 f7f5
;
b2b3 g7g5 f2f4 h7h5
;
b2b3 g7g5 g2g4 a7a6
;
b2b3 g7g5 g2g4 b7b6
;
b2b3 g7g5 g2g4 c7c6
;
b2b3 g7g5 g2g4 d7d6
;
b2b3 g7g5 g2g4 e7e6
;
b2b3 g7g5 g2g4 f7f6
;
b2b3 g7g5 g2g4 h7h6
;
b2b3 g7g5 g2g4 a7a5
;
b2b3 g7g5 g2g4 b7b5
;
b2b3 g7g5 g2g4 c7c5
;
b2b3 g7g5 g2g4 d7d5
;
b2b3 g7g5 g2g4 e7e5
;
b2b3 g7g5 g2g4 f7f5
;
b2b3 g7g5 g2g4 h7h5
;
b2b3 g7g5 h2h4 a7a6
;
b2b3 g7g5 h2h4 b7b6
;
b2b3 g7g5 h2h4 c7c6
;
b2b3 g7g5 h2h4 d7d6
;
b2b3 g7g5 h2h4 e7e6
;
b2b3 g7g5 h2h4 f7f6
;
b2b3 g7g5 h2h4 h7h6
;
b2b3 g7g5 h2h4 a7a5
;
b2b3 g7g5 h2h4 b7b5
;
b2b3 g7g5 h2h4 c7c5
;
b2b3 g7g5 h2h4 d7d5
;
b2b3 g7g5 h2h4 e7e5
;
b2b3 g7g5 h2h4 f7f5
;
b2b3 g7g5 h2h4 h7h5
;
b2b3 h7h5 a2a3 a7a6
;
b2b3 h7h5 a2a3 b7b6
;
b2b3 h7h5 a2a3 c7c6
;
b2b3 h7h5 a2a3 d7d6
;
b2b3 h7h5 a2a3 e7e6
;
b2b3 h7h5 a2a3 f7f6
;
b2b3 h7h5 a2a3 g7g6
;
b2b3 h7h5 a2a3 a7a5
;
b2b3 h7h5 a2a3 b7b5
;
b2b3 h7h5 a2a3 c7c5
;
b2b3 h7h5 a2a3 d7d5
;
b2b3 h7h5 a2a3 e7e5
;
b2b3 h7h5 a2a3 f7f5
;
b2b3 h7h5 a2a3 g7g5
;
b2b3 h7h5 c2c3 a7a6
;
b2b3 h7h5 c2c3 b7b6
;
b2b3 h7h5 c2c3 c7c6
;
b2b3 h7h5 c2c3 d7d6
;
b2b3 h7h5 c2c3 e7e6
;
b2b3 h7h5 c2c3 f7f6
;
b2b3 h7h5 c2c3 g7g6
;
b2b3 h7h5 c2c3 a7a5
;
b2b3 h7h5 c2c3 b7b5
;
b2b3 h7h5 c2c3 c7c5
;
b2b3 h7h5 c2c3 d7d5
;
b2b3 h7h5 c2c3 e7e5
;
b2b3 h7h5 c2c3 f7f5
;
b2b3 h7h5 c2c3 g7g5
;
b2b3 h7h5 d2d3 a7a6
;
b2b3 h7h5 d2d3 b7b6
;
b2b3 h7h5 d2d3 c7c6
;
b2b3 h7h5 d2d3 d7d6
;
b2b3 h7h5 d2d3 e7e6
;
b2b3 h7h5 d2d3 f7f6
;
b2b3 h7h5 d2d3 g7g6
;
b2b3 h7h5 d2d3 a7a5
;
b2b3 h7h5 d2d3 b7b5
;
b2b3 h7h5 d2d3 c7c5
;
b2b3 h7h5 d2d3 d7d5
;
b2b3 h7h5 d2d3 e7e5
;
b2b3 h7h5 d2d3 f7f5
;
b2b3 h7h5 d2d3 g7g5
;
b2b3 h7h5 e2e3 a7a6
;
b2b3 h7h5 e2e3 b7b6
;
b2b3 h7h5 e2e3 c7c6
;
b2b3 h7h5 e2e3 d7d6
;
b2b3 h7h5 e2e3 e7e6
;
b2b3 h7h5 e2e3 f7f6
;
b2b3 h7h5 e2e3 g7g6
;
b2b3 h7h5 e2e3 a7a5
;
b2b3 h7h5 e2e3 b7b5
;
b2b3 h7h5 e2e3 c7c5
;
b2b3 h7h5 e2e3 d7d5
;
b2b3 h7h5 e2e3 e7e5
;
b2b3 h7h5 e2e3 f7f5
;
b2b3 h7h5 e2e3 g7g5
;
b2b3 h7h5 f2f3 a7a6
;
b2b3 h7h5 f2f3 b7b6
;
b2b3 h7h5 f2f3 c7c6
;
b2b3 h7h5 f2f3 d7d6
;
b2b3 h7h5 f2f3 e7e6
;
b2b3 h7h5 f2f3 f7f6
;
b2b3 h7h5 f2f3 g7g6
;
b2b3 h7h5 f2f3 a7a5
;
b2b3 h7h5 f2f3 b7b5
;
b2b3 h7h5 f2f3 c7c5
;
b2b3 h7h5 f2f3 d7d5
;
b2b3 h7h5 f2f3 e7e5
;
b2b3 h7h5 f2f3 f7f5
;
b2b3 h7h5 f2f3 g7g5
;
b2b3 h7h5 g2g3 a7a6
;
b2b3 h7h5 g2g3 b7b6
;
b2b3 h7h5 g2g3 c7c6
;
b2b3 h7h5 g2g3 d7d6
;
b2b3 h7h5 g2g3 e7e6
;
b2b3 h7h5 g2g3 f7f6
;
b2b3 h7h5 g2g3 g7g6
;
b2b3 h7h5 g2g3 a7a5
;
b2b3 h7h5 g2g3 b7b5
;
b2b3 h7h5 g2g3 c7c5
;
b2b3 h7h5 g2g3 d7d5
;
b2b3 h7h5 g2g3 e7e5
;
b2b3 h7h5 g2g3 f7f5
;
b2b3 h7h5 g2g3 g7g5
;
b2b3 h7h5 h2h3 a7a6
;
b2b3 h7h5 h2h3 b7b6
;
b2b3 h7h5 h2h3 c7c6
;
b2b3 h7h5 h2h3 d7d6
;
b2b3 h7h5 h2h3 e7e6
;
b2b3 h7h5 h2h3 f7f6
;
b2b3 h7h5 h2h3 g7g6
;
b2b3 h7h5 h2h3 a7a5
;
b2b3 h7h5 h2h3 b7b5
;
b2b3 h7h5 h2h3 c7c5
;
b2b3 h7h5 h2h3 d7d5
;
b2b3 h7h5 h2h3 e7e5
;
b2b3 h7h5 h2h3 f7f5
;
b2b3 h7h5 h2h3 g7g5
;
b2b3 h7h5 a2a4 a7a6
;
b2b3 h7h5 a2a4 b7b6
;
b2b3 h7h5 a2a4 c7c6
;
b2b3 h7h5 a2a4 d7d6
;
b2b3 h7h5 a2a4 e7e6
;
b2b3 h7h5 a2a4 f7f6
;
b2b3 h7h5 a2a4 g7g6
;
b2b3 h7h5 a2a4 a7a5
;
b2b3 h7h5 a2a4 b7b5
;
b2b3 h7h5 a2a4 c7c5
;
b2b3 h7h5 a2a4 d7d5
;
b2b3 h7h5 a2a4 e7e5
;
b2b3 h7h5 a2a4 f7f5
;
b2b3 h7h5 a2a4 g7g5
;
b2b3 h7h5 c2c4 a7a6
;
b2b3 h7h5 c2c4 b7b6
;
b2b3 h7h5 c2c4 c7c6
;
b2b3 h7h5 c2c4 d7d6
;
b2b3 h7h5 c2c4 e7e6
;
b2b3 h7h5 c2c4 f7f6
;
b2b3 h7h5 c2c4 g7g6
;
b2b3 h7h5 c2c4 a7a5
;
b2b3 h7h5 c2c4 b7b5
;
b2b3 h7h5 c2c4 c7c5
;
b2b3 h7h5 c2c4 d7d5
;
b2b3 h7h5 c2c4 e7e5
;
b2b3 h7h5 c2c4 f7f5
;
b2b3 h7h5 c2c4 g7g5
;
b2b3 h7h5 d2d4 a7a6
;
b2b3 h7h5 d2d4 b7b6
;
b2b3 h7h5 d2d4 c7c6
;
b2b3 h7h5 d2d4 d7d6
;
b2b3 h7h5 d2d4 e7e6
;
b2b3 h7h5 d2d4 f7f6
;
b2b3 h7h5 d2d4 g7g6
;
b2b3 h7h5 d2d4 a7a5
;
b2b3 h7h5 d2d4 b7b5
;
b2b3 h7h5 d2d4 c7c5
;
b2b3 h7h5 d2d4 d7d5
;
b2b3 h7h5 d2d4 e7e5
;
b2b3 h7h5 d2d4 f7f5
;
b2b3 h7h5 d2d4 g7g5
;
b2b3 h7h5 e2e4 a7a6
;
b2b3 h7h5 e2e4 b7b6
;
b2b3 h7h5 e2e4 c7c6
;
b2b3 h7h5 e2e4 d7d6
;
b2b3 h7h5 e2e4 e7e6
;
b2b3 h7h5 e2e4 f7f6
;
b2b3 h7h5 e2e4 g7g6
;
b2b3 h7h5 e2e4 a7a5
;
b2b3 h7h5 e2e4 b7b5
;
b2b3 h7h5 e2e4 c7c5
;
b2b3 h7h5 e2e4 d7d5
;
b2b3 h7h5 e2e4 e7e5
;
b2b3 h7h5 e2e4 f7f5
;
b2b3 h7h5 e2e4 g7g5
;
b2b3 h7h5 f2f4 a7a6
;
b2b3 h7h5 f2f4 b7b6
;
b2b3 h7h5 f2f4 c7c6
;
b2b3 h7h5 f2f4 d7d6
;
b2b3 h7h5 f2f4 e7e6
;
b2b3 h7h5 f2f4 f7f6
;
b2b3 h7h5 f2f4 g7g6
;
b2b3 h7h5 f2f4 a7a5
;
b2b3 h7h5 f2f4 b7b5
;
b2b3 h7h5 f2f4 c7c5
;
b2b3 h7h5 f2f4 d7d5
;
b2b3 h7h5 f2f4 e7e5
;
b2b3 h7h5 f2f4 f7f5
;
b2b3 h7h5 f2f4 g7g5
;
b2b3 h7h5 g2g4 a7a6
;
b2b3 h7h5 g2g4 b7b6
;
b2b3 h7h5 g2g4 c7c6
;
b2b3 h7h5 g2g4 d7d6
;
b2b3 h7h5 g2g4 e7e6
;
b2b3 h7h5 g2g4 f7f6
;
b2b3 h7h5 g2g4 g7g6
;
b2b3 h7h5 g2g4 a7a5
;
b2b3 h7h5 g2g4 b7b5
;
b2b3 h7h5 g2g4 c7c5
;
b2b3 h7h5 g2g4 d7d5
;
b2b3 h7h5 g2g4 e7e5
;
b2b3 h7h5 g2g4 f7f5
;
b2b3 h7h5 g2g4 g7g5
;
b2b3 h7h5 h2h4 a7a6
;
b2b3 h7h5 h2h4 b7b6
;
b2b3 h7h5 h2h4 c7c6
;
b2b3 h7h5 h2h4 d7d6
;
b2b3 h7h5 h2h4 e7e6
;
b2b3 h7h5 h2h4 f7f6
;
b2b3 h7h5 h2h4 g7g6
;
b2b3 h7h5 h2h4 a7a5
;
b2b3 h7h5 h2h4 b7b5
;
b2b3 h7h5 h2h4 c7c5
;
b2b3 h7h5 h2h4 d7d5
;
b2b3 h7h5 h2h4 e7e5
;
b2b3 h7h5 h2h4 f7f5
;
b2b3 h7h5 h2h4 g7g5
;
c2c3 a7a6 a2a3 b7b6
;
c2c3 a7a6 a2a3 c7c6
;
c2c3 a7a6 a2a3 d7d6
;
c2c3 a7a6 a2a3 e7e6
;
c2c3 a7a6 a2a3 f7f6
;
c2c3 a7a6 a2a3 g7g6
;
c2c3 a7a6 a2a3 h7h6
;
c2c3 a7a6 a2a3 b7b5
;
c2c3 a7a6 a2a3 c7c5
;
c2c3 a7a6 a2a3 d7d5
;
c2c3 a7a6 a2a3 e7e5
;
c2c3 a7a6 a2a3 f7f5
;
c2c3 a7a6 a2a3 g7g5
;
c2c3 a7a6 a2a3 h7h5
;
c2c3 a7a6 b2b3 b7b6
;
c2c3 a7a6 b2b3 c7c6
;
c2c3 a7a6 b2b3 d7d6
;
c2c3 a7a6 b2b3 e7e6
;
c2c3 a7a6 b2b3 f7f6
;
c2c3 a7a6 b2b3 g7g6
;
c2c3 a7a6 b2b3 h7h6
;
c2c3 a7a6 b2b3 b7b5
;
c2c3 a7a6 b2b3 c7c5
;
c2c3 a7a6 b2b3 d7d5
;
c2c3 a7a6 b2b3 e7e5
;
c2c3 a7a6 b2b3 f7f5
;
c2c3 a7a6 b2b3 g7g5
;
c2c3 a7a6 b2b3 h7h5
;
c2c3 a7a6 d2d3 b7b6
;
c2c3 a7a6 d2d3 c7c6
;
c2c3 a7a6 d2d3 d7d6
;
c2c3 a7a6 d2d3 e7e6
;
c2c3 a7a6 d2d3 f7f6
;
c2c3 a7a6 d2d3 g7g6
;
c2c3 a7a6 d2d3 h7h6
;
c2c3 a7a6 d2d3 b7b5
;
c2c3 a7a6 d2d3 c7c5
;
c2c3 a7a6 d2d3 d7d5
;
c2c3 a7a6 d2d3 e7e5
;
c2c3 a7a6 d2d3 f7f5
;
c2c3 a7a6 d2d3 g7g5
;
c2c3 a7a6 d2d3 h7h5
;
c2c3 a7a6 e2e3 b7b6
;
c2c3 a7a6 e2e3 c7c6
;
c2c3 a7a6 e2e3 d7d6
;
c2c3 a7a6 e2e3 e7e6
;
c2c3 a7a6 e2e3 f7f6
;
c2c3 a7a6 e2e3 g7g6
;
c2c3 a7a6 e2e3 h7h6
;
c2c3 a7a6 e2e3 b7b5
;
c2c3 a7a6 e2e3 c7c5
;
c2c3 a7a6 e2e3 d7d5
;
c2c3 a7a6 e2e3 e7e5
;
c2c3 a7a6 e2e3 f7f5
;
c2c3 a7a6 e2e3 g7g5
;
c2c3 a7a6 e2e3 h7h5
;
c2c3 a7a6 f2f3 b7b6
;
c2c3 a7a6 f2f3 c7c6
;
c2c3 a7a6 f2f3 d7d6
;
c2c3 a7a6 f2f3 e7e6
;
c2c3 a7a6 f2f3 f7f6
;
c2c3 a7a6 f2f3 g7g6
;
c2c3 a7a6 f2f3 h7h6
;
c2c3 a7a6 f2f3 b7b5
;
c2c3 a7a6 f2f3 c7c5
;
c2c3 a7a6 f2f3 d7d5
;
c2c3 a7a6 f2f3 e7e5
;
c2c3 a7a6 f2f3 f7f5
;
c2c3 a7a6 f2f3 g7g5
;
c2c3 a7a6 f2f3 h7h5
;
c2c3 a7a6 g2g3 b7b6
;
c2c3 a7a6 g2g3 c7c6
;
c2c3 a7a6 g2g3 d7d6
;
c2c3 a7a6 g2g3 e7e6
;
c2c3 a7a6 g2g3 f7f6
;
c2c3 a7a6 g2g3 g7g6
;
c2c3 a7a6 g2g3 h7h6
;
c2c3 a7a6 g2g3 b7b5
;
c2c3 a7a6 g2g3 c7c5
;
c2c3 a7a6 g2g3 d7d5
;
c2c3 a7a6 g2g3 e7e5
;
c2c3 a7a6 g2g3 f7f5
;
c2c3 a7a6 g2g3 g7g5
;
c2c3 a7a6 g2g3 h7h5
;
c2c3 a7a6 h2h3 b7b6
;
c2c3 a7a6 h2h3 c7c6
;
c2c3 a7a6 h2h3 d7d6
;
c2c3 a7a6 h2h3 e7e6
;
c2c3 a7a6 h2h3 f7f6
;
c2c3 a7a6 h2h3 g7g6
;
c2c3 a7a6 h2h3 h7h6
;
c2c3 a7a6 h2h3 b7b5
;
c2c3 a7a6 h2h3 c7c5
;
c2c3 a7a6 h2h3 d7d5
;
c2c3 a7a6 h2h3 e7e5
;
c2c3 a7a6 h2h3 f7f5
;
c2c3 a7a6 h2h3 g7g5
;
c2c3 a7a6 h2h3 h7h5
;
c2c3 a7a6 a2a4 b7b6
;
c2c3 a7a6 a2a4 c7c6
;
c2c3 a7a6 a2a4 d7d6
;
c2c3 a7a6 a2a4 e7e6
;
c2c3 a7a6 a2a4 f7f6
;
c2c3 a7a6 a2a4 g7g6
;
c2c3 a7a6 a2a4 h7h6
;
c2c3 a7a6 a2a4 b7b5
;
c2c3 a7a6 a2a4 c7c5
;
c2c3 a7a6 a2a4 d7d5
;
c2c3 a7a6 a2a4 e7e5
;
c2c3 a7a6 a2a4 f7f5
;
c2c3 a7a6 a2a4 g7g5
;
c2c3 a7a6 a2a4 h7h5
;
c2c3 a7a6 b2b4 b7b6
;
c2c3 a7a6 b2b4 c7c6
;
c2c3 a7a6 b2b4 d7d6
;
c2c3 a7a6 b2b4 e7e6
;
c2c3 a7a6 b2b4 f7f6
;
c2c3 a7a6 b2b4 g7g6
;
c2c3 a7a6 b2b4 h7h6
;
c2c3 a7a6 b2b4 b7b5
;
c2c3 a7a6 b2b4 c7c5
;
c2c3 a7a6 b2b4 d7d5
;
c2c3 a7a6 b2b4 e7e5
;
c2c3 a7a6 b2b4 f7f5
;
c2c3 a7a6 b2b4 g7g5
;
c2c3 a7a6 b2b4 h7h5
;
c2c3 a7a6 d2d4 b7b6
;
c2c3 a7a6 d2d4 c7c6
;
c2c3 a7a6 d2d4 d7d6
;
c2c3 a7a6 d2d4 e7e6
;
c2c3 a7a6 d2d4 f7f6
;
c2c3 a7a6 d2d4 g7g6
;
c2c3 a7a6 d2d4 h7h6
;
c2c3 a7a6 d2d4 b7b5
;
c2c3 a7a6 d2d4 c7c5
;
c2c3 a7a6 d2d4 d7d5
;
c2c3 a7a6 d2d4 e7e5
;
c2c3 a7a6 d2d4 f7f5
;
c2c3 a7a6 d2d4 g7g5
;
c2c3 a7a6 d2d4 h7h5
;
c2c3 a7a6 e2e4 b7b6
;
c2c3 a7a6 e2e4 c7c6
;
c2c3 a7a6 e2e4 d7d6
;
c2c3 a7a6 e2e4 e7e6
;
c2c3 a7a6 e2e4 f7f6
;
c2c3 a7a6 e2e4 g7g6
;
c2c3 a7a6 e2e4 h7h6
;
c2c3 a7a6 e2e4 b7b5
;
c2c3 a7a6 e2e4 c7c5
;
c2c3 a7a6 e2e4 d7d5
;
c2c3 a7a6 e2e4 e7e5
;
c2c3 a7a6 e2e4 f7f5
;
c2c3 a7a6 e2e4 g7g5
;
c2c3 a7a6 e2e4 h7h5
;
c2c3 a7a6 f2f4 b7b6
;
c2c3 a7a6 f2f4 c7c6
;
c2c3 a7a6 f2f4 d7d6
;
c2c3 a7a6 f2f4 e7e6
;
c2c3 a7a6 f2f4 f7f6
;
c2c3 a7a6 f2f4 g7g6
;
c2c3 a7a6 f2f4 h7h6
;
c2c3 a7a6 f2f4 b7b5
;
c2c3 a7a6 f2f4 c7c5
;
c2c3 a7a6 f2f4 d7d5
;
c2c3 a7a6 f2f4 e7e5
;
c2c3 a7a6 f2f4 f7f5
;
c2c3 a7a6 f2f4 g7g5
;
c2c3 a7a6 f2f4 h7h5
;
c2c3 a7a6 g2g4 b7b6
;
c2c3 a7a6 g2g4 c7c6
;
c2c3 a7a6 g2g4 d7d6
;
c2c3 a7a6 g2g4 e7e6
;
c2c3 a7a6 g2g4 f7f6
;
c2c3 a7a6 g2g4 g7g6
;
c2c3 a7a6 g2g4 h7h6
;
c2c3 a7a6 g2g4 b7b5
;
c2c3 a7a6 g2g4 c7c5
;
c2c3 a7a6 g2g4 d7d5
;
c2c3 a7a6 g2g4 e7e5
;
c2c3 a7a6 g2g4 f7f5
;
c2c3 a7a6 g2g4 g7g5
;
c2c3 a7a6 g2g4 h7h5
;
c2c3 a7a6 h2h4 b7b6
;
c2c3 a7a6 h2h4 c7c6
;
c2c3 a7a6 h2h4 d7d6
;
c2c3 a7a6 h2h4 e7e6
;
c2c3 a7a6 h2h4 f7f6
;
c2c3 a7a6 h2h4 g7g6
;
c2c3 a7a6 h2h4 h7h6
;
c2c3 a7a6 h2h4 b7b5
;
c2c3 a7a6 h2h4 c7c5
;
c2c3 a7a6 h2h4 d7d5
;
c2c3 a7a6 h2h4 e7e5
;
c2c3 a7a6 h2h4 f7f5
;
c2c3 a7a6 h2h4 g7g5
;
c2c3 a7a6 h2h4 h7h5
;
c2c3 b7b6 a2a3 a7a6
;
c2c3 b7b6 a2a3 c7c6
;
c2c3 b7b6 a2a3 d7d6
;
c2c3 b7b6 a2a3 e7e6
;
c2c3 b7b6 a2a3 f7f6
;
c2c3 b7b6 a2a3 g7g6
;
c2c3 b7b6 a2a3 h7h6
;
c2c3 b7b6 a2a3 a7a5
;
c2c3 b7b6 a2a3 c7c5
;
c2c3 b7b6 a2a3 d7d5
;
c2c3 b7b6 a2a3 e7e5
;
c2c3 b7b6 a2a3 f7f5
;
c2c3 b7b6 a2a3 g7g5
;
c2c3 b7b6 a2a3 h7h5
;
c2c3 b7b6 b2b3 a7a6
;
c2c3 b7b6 b2b3 c7c6
;
c2c3 b7b6 b2b3 d7d6
;
c2c3 b7b6 b2b3 e7e6
;
c2c3 b7b6 b2b3 f7f6
;
c2c3 b7b6 b2b3 g7g6
;
c2c3 b7b6 b2b3 h7h6
;
c2c3 b7b6 b2b3 a7a5
;
c2c3 b7b6 b2b3 c7c5
;
c2c3 b7b6 b2b3 d7d5
;
c2c3 b7b6 b2b3 e7e5
;
c2c3 b7b6 b2b3 f7f5
;
c2c3 b7b6 b2b3 g7g5
;
c2c3 b7b6 b2b3 h7h5
;
c2c3 b7b6 d2d3 a7a6
;
c2c3 b7b6 d2d3 c7c6
;
c2c3 b7b6 d2d3 d7d6
;
c2c3 b7b6 d2d3 e7e6
;
c2c3 b7b6 d2d3 f7f6
;
c2c3 b7b6 d2d3 g7g6
;
c2c3 b7b6 d2d3 h7h6
;
c2c3 b7b6 d2d3 a7a5
;
c2c3 b7b6 d2d3 c7c5
;
c2c3 b7b6 d2d3 d7d5
;
c2c3 b7b6 d2d3 e7e5
;
c2c3 b7b6 d2d3 f7f5
;
c2c3 b7b6 d2d3 g7g5
;
c2c3 b7b6 d2d3 h7h5
;
c2c3 b7b6 e2e3 a7a6
;
c2c3 b7b6 e2e3 c7c6
;
c2c3 b7b6 e2e3 d7d6
;
c2c3 b7b6 e2e3 e7e6
;
c2c3 b7b6 e2e3 f7f6
;
c2c3 b7b6 e2e3 g7g6
;
c2c3 b7b6 e2e3 h7h6
;
c2c3 b7b6 e2e3 a7a5
;
c2c3 b7b6 e2e3 c7c5
;
c2c3 b7b6 e2e3 d7d5
;
c2c3 b7b6 e2e3 e7e5
;
c2c3 b7b6 e2e3 f7f5
;
c2c3 b7b6 e2e3 g7g5
;
c2c3 b7b6 e2e3 h7h5
;
c2c3 b7b6 f2f3 a7a6
;
c2c3 b7b6 f2f3 c7c6
;
c2c3 b7b6 f2f3 d7d6
;
c2c3 b7b6 f2f3 e7e6
;
c2c3 b7b6 f2f3 f7f6
;
c2c3 b7b6 f2f3 g7g6
;
c2c3 b7b6 f2f3 h7h6
;
c2c3 b7b6 f2f3 a7a5
;
c2c3 b7b6 f2f3 c7c5
;
c2c3 b7b6 f2f3 d7d5
;
c2c3 b7b6 f2f3 e7e5
;
c2c3 b7b6 f2f3 f7f5
;
c2c3 b7b6 f2f3 g7g5
;
c2c3 b7b6 f2f3 h7h5
;
c2c3 b7b6 g2g3 a7a6
;
c2c3 b7b6 g2g3 c7c6
;
c2c3 b7b6 g2g3 d7d6
;
c2c3 b7b6 g2g3 e7e6
;
c2c3 b7b6 g2g3 f7f6
;
c2c3 b7b6 g2g3 g7g6
;
c2c3 b7b6 g2g3 h7h6
;
c2c3 b7b6 g2g3 a7a5
;
c2c3 b7b6 g2g3 c7c5
;
c2c3 b7b6 g2g3 d7d5
;
c2c3 b7b6 g2g3 e7e5
;
c2c3 b7b6 g2g3 f7f5
;
c2c3 b7b6 g2g3 g7g5
;
c2c3 b7b6 g2g3 h7h5
;
c2c3 b7b6 h2h3 a7a6
;
c2c3 b7b6 h2h3 c7c6
;
c2c3 b7b6 h2h3 d7d6
;
c2c3 b7b6 h2h3 e7e6
;
c2c3 b7b6 h2h3 f7f6
;
c2c3 b7b6 h2h3 g7g6
;
c2c3 b7b6 h2h3 h7h6
;
c2c3 b7b6 h2h3 a7a5
;
c2c3 b7b6 h2h3 c7c5
;
c2c3 b7b6 h2h3 d7d5
;
c2c3 b7b6 h2h3 e7e5
;
c2c3 b7b6 h2h3 f7f5
;
c2c3 b7b6 h2h3 g7g5
;
c2c3 b7b6 h2h3 h7h5
;
c2c3 b7b6 a2a4 a7a6
;
c2c3 b7b6 a2a4 c7c6
;
c2c3 b7b6 a2a4 d7d6
;
c2c3 b7b6 a2a4 e7e6
;
c2c3 b7b6 a2a4 f7f6
;
c2c3 b7b6 a2a4 g7g6
;
c2c3 b7b6 a2a4 h7h6
;
c2c3 b7b6 a2a4 a7a5
;
c2c3 b7b6 a2a4 c7c5
;
c2c3 b7b6 a2a4 d7d5
;
c2c3 b7b6 a2a4 e7e5
;
c2c3 b7b6 a2a4 f7f5
;
c2c3 b7b6 a2a4 g7g5
;
c2c3 b7b6 a2a4 h7h5
;
c2c3 b7b6 b2b4 a7a6
;
c2c3 b7b6 b2b4 c7c6
;
c2c3 b7b6 b2b4 d7d6
;
c2c3 b7b6 b2b4 e7e6
;
c2c3 b7b6 b2b4 f7f6
;
c2c3 b7b6 b2b4 g7g6
;
c2c3 b7b6 b2b4 h7h6
;
c2c3 b7b6 b2b4 a7a5
;
c2c3 b7b6 b2b4 c7c5
;
c2c3 b7b6 b2b4 d7d5
;
c2c3 b7b6 b2b4 e7e5
;
c2c3 b7b6 b2b4 f7f5
;
c2c3 b7b6 b2b4 g7g5
;
c2c3 b7b6 b2b4 h7h5
;
c2c3 b7b6 d2d4 a7a6
;
c2c3 b7b6 d2d4 c7c6
;
c2c3 b7b6 d2d4 d7d6
;
c2c3 b7b6 d2d4 e7e6
;
c2c3 b7b6 d2d4 f7f6
;
c2c3 b7b6 d2d4 g7g6
;
c2c3 b7b6 d2d4 h7h6
;
c2c3 b7b6 d2d4 a7a5
;
c2c3 b7b6 d2d4 c7c5
;
c2c3 b7b6 d2d4 d7d5
;
c2c3 b7b6 d2d4 e7e5
;
c2c3 b7b6 d2d4 f7f5
;
c2c3 b7b6 d2d4 g7g5
;
c2c3 b7b6 d2d4 h7h5
;
c2c3 b7b6 e2e4 a7a6
;
c2c3 b7b6 e2e4 c7c6
;
c2c3 b7b6 e2e4 d7d6
;
c2c3 b7b6 e2e4 e7e6
;
c2c3 b7b6 e2e4 f7f6
;
c2c3 b7b6 e2e4 g7g6
;
c2c3 b7b6 e2e4 h7h6
;
c2c3 b7b6 e2e4 a7a5
;
c2c3 b7b6 e2e4 c7c5
;
c2c3 b7b6 e2e4 d7d5
;
c2c3 b7b6 e2e4 e7e5
;
c2c3 b7b6 e2e4 f7f5
;
c2c3 b7b6 e2e4 g7g5
;
c2c3 b7b6 e2e4 h7h5
;
c2c3 b7b6 f2f4 a7a6
;
c2c3 b7b6 f2f4 c7c6
;
c2c3 b7b6 f2f4 d7d6
;
c2c3 b7b6 f2f4 e7e6
;
c2c3 b7b6 f2f4 f7f6
;
c2c3 b7b6 f2f4 g7g6
;
c2c3 b7b6 f2f4 h7h6
;
c2c3 b7b6 f2f4 a7a5
;
c2c3 b7b6 f2f4 c7c5
;
c2c3 b7b6 f2f4 d7d5
;
c2c3 b7b6 f2f4 e7e5
;
c2c3 b7b6 f2f4 f7f5
;
c2c3 b7b6 f2f4 g7g5
;
c2c3 b7b6 f2f4 h7h5
;
c2c3 b7b6 g2g4 a7a6
;
c2c3 b7b6 g2g4 c7c6
;
c2c3 b7b6 g2g4 d7d6
;
c2c3 b7b6 g2g4 e7e6
;
c2c3 b7b6 g2g4 f7f6
;
c2c3 b7b6 g2g4 g7g6
;
c2c3 b7b6 g2g4 h7h6
;
c2c3 b7b6 g2g4 a7a5
;
c2c3 b7b6 g2g4 c7c5
;
c2c3 b7b6 g2g4 d7d5
;
c2c3 b7b6 g2g4 e7e5
;
c2c3 b7b6 g2g4 f7f5
;
c2c3 b7b6 g2g4 g7g5
;
c2c3 b7b6 g2g4 h7h5
;
c2c3 b7b6 h2h4 a7a6
;
c2c3 b7b6 h2h4 c7c6
;
c2c3 b7b6 h2h4 d7d6
;
c2c3 b7b6 h2h4 e7e6
;
c2c3 b7b6 h2h4 f7f6
;
c2c3 b7b6 h2h4 g7g6
;
c2c3 b7b6 h2h4 h7h6
;
c2c3 b7b6 h2h4 a7a5
;
c2c3 b7b6 h2h4 c7c5
;
c2c3 b7b6 h2h4 d7d5
;
c2c3 b7b6 h2h4 e7e5
;
c2c3 b7b6 h2h4 f7f5
;
c2c3 b7b6 h2h4 g7g5
;
c2c3 b7b6 h2h4 h7h5
;
c2c3 c7c6 a2a3 a7a6
;
c2c3 c7c6 a2a3 b7b6
;
c2c3 c7c6 a2a3 d7d6
;
c2c3 c7c6 a2a3 e7e6
;
c2c3 c7c6 a2a3 f7f6
;
c2c3 c7c6 a2a3 g7g6
;
c2c3 c7c6 a2a3 h7h6
;
c2c3 c7c6 a2a3 a7a5
;
c2c3 c7c6 a2a3 b7b5
;
c2c3 c7c6 a2a3 d7d5
;
c2c3 c7c6 a2a3 e7e5
;
c2c3 c7c6 a2a3 f7f5
;
c2c3 c7c6 a2a3 g7g5
;
c2c3 c7c6 a2a3 h7h5
;
c2c3 c7c6 b2b3 a7a6
;
c2c3 c7c6 b2b3 b7b6
;
c2c3 c7c6 b2b3 d7d6
;
c2c3 c7c6 b2b3 e7e6
;
c2c3 c7c6 b2b3 f7f6
;
c2c3 c7c6 b2b3 g7g6
;
c2c3 c7c6 b2b3 h7h6
;
c2c3 c7c6 b2b3 a7a5
;
c2c3 c7c6 b2b3 b7b5
;
c2c3 c7c6 b2b3 d7d5
;
c2c3 c7c6 b2b3 e7e5
;
c2c3 c7c6 b2b3 f7f5
;
c2c3 c7c6 b2b3 g7g5
;
c2c3 c7c6 b2b3 h7h5
;
c2c3 c7c6 d2d3 a7a6
;
c2c3 c7c6 d2d3 b7b6
;
c2c3 c7c6 d2d3 d7d6
;
c2c3 c7c6 d2d3 e7e6
;
c2c3 c7c6 d2d3 f7f6
;
c2c3 c7c6 d2d3 g7g6
;
c2c3 c7c6 d2d3 h7h6
;
c2c3 c7c6 d2d3 a7a5
;
c2c3 c7c6 d2d3 b7b5
;
c2c3 c7c6 d2d3 d7d5
;
c2c3 c7c6 d2d3 e7e5
;
c2c3 c7c6 d2d3 f7f5
;
c2c3 c7c6 d2d3 g7g5
;
c2c3 c7c6 d2d3 h7h5
;
c2c3 c7c6 e2e3 a7a6
;
c2c3 c7c6 e2e3 b7b6
;
c2c3 c7c6 e2e3 d7d6
;
c2c3 c7c6 e2e3 e7e6
;
c2c3 c7c6 e2e3 f7f6
;
c2c3 c7c6 e2e3 g7g6
;
c2c3 c7c6 e2e3 h7h6
;
c2c3 c7c6 e2e3 a7a5
;
c2c3 c7c6 e2e3 b7b5
;
c2c3 c7c6 e2e3 d7d5
;
c2c3 c7c6 e2e3 e7e5
;
c2c3 c7c6 e2e3 f7f5
;
c2c3 c7c6 e2e3 g7g5
;
c2c3 c7c6 e2e3 h7h5
;
c2c3 c7c6 f2f3 a7a6
;
c2c3 c7c6 f2f3 b7b6
;
c2c3 c7c6 f2f3 d7d6
;
c2c3 c7c6 f2f3 e7e6
;
c2c3 c7c6 f2f3 f7f6
;
c2c3 c7c6 f2f3 g7g6
;
c2c3 c7c6 f2f3 h7h6
;
c2c3 c7c6 f2f3 a7a5
;
c2c3 c7c6 f2f3 b7b5
;
c2c3 c7c6 f2f3 d7d5
;
c2c3 c7c6 f2f3 e7e5
;
c2c3 c7c6 f2f3 f7f5
;
c2c3 c7c6 f2f3 g7g5
;
c2c3 c7c6 f2f3 h7h5
;
c2c3 c7c6 g2g3 a7a6
;
c2c3 c7c6 g2g3 b7b6
;
c2c3 c7c6 g2g3 d7d6
;
c2c3 c7c6 g2g3 e7e6
;
c2c3 c7c6 g2g3 f7f6
;
c2c3 c7c6 g2g3 g7g6
;
c2c3 c7c6 g2g3 h7h6
;
c2c3 c7c6 g2g3 a7a5
;
c2c3 c7c6 g2g3 b7b5
;
c2c3 c7c6 g2g3 d7d5
;
c2c3 c7c6 g2g3 e7e5
;
c2c3 c7c6 g2g3 f7f5
;
c2c3 c7c6 g2g3 g7g5
;
c2c3 c7c6 g2g3 h7h5
;
c2c3 c7c6 h2h3 a7a6
;
c2c3 c7c6 h2h3 b7b6
;
c2c3 c7c6 h2h3 d7d6
;
c2c3 c7c6 h2h3 e7e6
;
c2c3 c7c6 h2h3 f7f6
;
c2c3 c7c6 h2h3 g7g6
;
c2c3 c7c6 h2h3 h7h6
;
c2c3 c7c6 h2h3 a7a5
;
c2c3 c7c6 h2h3 b7b5
;
c2c3 c7c6 h2h3 d7d5
;
c2c3 c7c6 h2h3 e7e5
;
c2c3 c7c6 h2h3 f7f5
;
c2c3 c7c6 h2h3 g7g5
;
c2c3 c7c6 h2h3 h7h5
;
c2c3 c7c6 a2a4 a7a6
;
c2c3 c7c6 a2a4 b7b6
;
c2c3 c7c6 a2a4 d7d6
;
c2c3 c7c6 a2a4 e7e6
;
c2c3 c7c6 a2a4 f7f6
;
c2c3 c7c6 a2a4 g7g6
;
c2c3 c7c6 a2a4 h7h6
;
c2c3 c7c6 a2a4 a7a5
;
c2c3 c7c6 a2a4 b7b5
;
c2c3 c7c6 a2a4 d7d5
;
c2c3 c7c6 a2a4 e7e5
;
c2c3 c7c6 a2a4 f7f5
;
c2c3 c7c6 a2a4 g7g5
;
c2c3 c7c6 a2a4 h7h5
;
c2c3 c7c6 b2b4 a7a6
;
c2c3 c7c6 b2b4 b7b6
;
c2c3 c7c6 b2b4 d7d6
;
c2c3 c7c6 b2b4 e7e6
;
c2c3 c7c6 b2b4 f7f6
;
c2c3 c7c6 b2b4 g7g6
;
c2c3 c7c6 b2b4 h7h6
;
c2c3 c7c6 b2b4 a7a5
;
c2c3 c7c6 b2b4 b7b5
;
c2c3 c7c6 b2b4 d7d5
;
c2c3 c7c6 b2b4 e7e5
;
c2c3 c7c6 b2b4 f7f5
;
c2c3 c7c6 b2b4 g7g5
;
c2c3 c7c6 b2b4 h7h5
;
c2c3 c7c6 d2d4 a7a6
;
c2c3 c7c6 d2d4 b7b6
;
c2c3 c7c6 d2d4 d7d6
;
c2c3 c7c6 d2d4 e7e6
;
c2c3 c7c6 d2d4 f7f6
;
c2c3 c7c6 d2d4 g7g6
;
c2c3 c7c6 d2d4 h7h6
;
c2c3 c7c6 d2d4 a7a5
;
c2c3 c7c6 d2d4 b7b5
;
c2c3 c7c6 d2d4 d7d5
;
c2c3 c7c6 d2d4 e7e5
;
c2c3 c7c6 d2d4 f7f5
;
c2c3 c7c6 d2d4 g7g5
;
c2c3 c7c6 d2d4 h7h5
;
c2c3 c7c6 e2e4 a7a6
;
c2c3 c7c6 e2e4 b7b6
;
c2c3 c7c6 e2e4 d7d6
;
c2c3 c7c6 e2e4 e7e6
;
c2c3 c7c6 e2e4 f7f6
;
c2c3 c7c6 e2e4 g7g6
;
c2c3 c7c6 e2e4 h7h6
;
c2c3 c7c6 e2e4 a7a5
;
c2c3 c7c6 e2e4 b7b5
;
c2c3 c7c6 e2e4 d7d5
;
c2c3 c7c6 e2e4 e7e5
;
c2c3 c7c6 e2e4 f7f5
;
c2c3 c7c6 e2e4 g7g5
;
c2c3 c7c6 e2e4 h7h5
;
c2c3 c7c6 f2f4 a7a6
;
c2c3 c7c6 f2f4 b7b6
;
c2c3 c7c6 f2f4 d7d6
;
c2c3 c7c6 f2f4 e7e6
;
c2c3 c7c6 f2f4 f7f6
;
c2c3 c7c6 f2f4 g7g6
;
c2c3 c7c6 f2f4 h7h6
;
c2c3 c7c6 f2f4 a7a5
;
c2c3 c7c6 f2f4 b7b5
;
c2c3 c7c6 f2f4 d7d5
;
c2c3 c7c6 f2f4 e7e5
;
c2c3 c7c6 f2f4 f7f5
;
c2c3 c7c6 f2f4 g7g5
;
c2c3 c7c6 f2f4 h7h5
;
c2c3 c7c6 g2g4 a7a6
;
c2c3 c7c6 g2g4 b7b6
;
c2c3 c7c6 g2g4 d7d6
;
c2c3 c7c6 g2g4 e7e6
;
c2c3 c7c6 g2g4 f7f6
;
c2c3 c7c6 g2g4 g7g6
;
c2c3 c7c6 g2g4 h7h6
;
c2c3 c7c6 g2g4 a7a5
;
c2c3 c7c6 g2g4 b7b5
;
c2c3 c7c6 g2g4 d7d5
;
c2c3 c7c6 g2g4 e7e5
;
c2c3 c7c6 g2g4 f7f5
;
c2c3 c7c6 g2g4 g7g5
;
c2c3 c7c6 g2g4 h7h5
;
c2c3 c7c6 h2h4 a7a6
;
c2c3 c7c6 h2h4 b7b6
;
c2c3 c7c6 h2h4 d7d6
;
c2c3 c7c6 h2h4 e7e6
;
c2c3 c7c6 h2h4 f7f6
;
c2c3 c7c6 h2h4 g7g6
;
c2c3 c7c6 h2h4 h7h6
;
c2c3 c7c6 h2h4 a7a5
;
c2c3 c7c6 h2h4 b7b5
;
c2c3 c7c6 h2h4 d7d5
;
c2c3 c7c6 h2h4 e7e5
;
c2c3 c7c6 h2h4 f7f5
;
c2c3 c7c6 h2h4 g7g5
;
c2c3 c7c6 h2h4 h7h5
;
c2c3 d7d6 a2a3 a7a6
;
c2c3 d7d6 a2a3 b7b6
;
c2c3 d7d6 a2a3 c7c6
;
c2c3 d7d6 a2a3 e7e6
;
c2c3 d7d6 a2a3 f7f6
;
c2c3 d7d6 a2a3 g7g6
;
c2c3 d7d6 a2a3 h7h6
;
c2c3 d7d6 a2a3 a7a5
;
c2c3 d7d6 a2a3 b7b5
;
c2c3 d7d6 a2a3 c7c5
;
c2c3 d7d6 a2a3 e7e5
;
c2c3 d7d6 a2a3 f7f5
;
c2c3 d7d6 a2a3 g7g5
;
c2c3 d7d6 a2a3 h7h5
;
c2c3 d7d6 b2b3 a7a6
;
c2c3 d7d6 b2b3 b7b6
;
c2c3 d7d6 b2b3 c7c6
;
c2c3 d7d6 b2b3 e7e6
;
c2c3 d7d6 b2b3 f7f6
;
c2c3 d7d6 b2b3 g7g6
;
c2c3 d7d6 b2b3 h7h6
;
c2c3 d7d6 b2b3 a7a5
;
c2c3 d7d6 b2b3 b7b5
;
c2c3 d7d6 b2b3 c7c5
;
c2c3 d7d6 b2b3 e7e5
;
c2c3 d7d6 b2b3 f7f5
;
c2c3 d7d6 b2b3 g7g5
;
c2c3 d7d6 b2b3 h7h5
;
c2c3 d7d6 d2d3 a7a6
;
c2c3 d7d6 d2d3 b7b6
;
c2c3 d7d6 d2d3 c7c6
;
c2c3 d7d6 d2d3 e7e6
;
c2c3 d7d6 d2d3 f7f6
;
c2c3 d7d6 d2d3 g7g6
;
c2c3 d7d6 d2d3 h7h6
;
c2c3 d7d6 d2d3 a7a5
;
c2c3 d7d6 d2d3 b7b5
;
c2c3 d7d6 d2d3 c7c5
;
c2c3 d7d6 d2d3 e7e5
;
c2c3 d7d6 d2d3 f7f5
;
c2c3 d7d6 d2d3 g7g5
;
c2c3 d7d6 d2d3 h7h5
;
c2c3 d7d6 e2e3 a7a6
;
c2c3 d7d6 e2e3 b7b6
;
c2c3 d7d6 e2e3 c7c6
;
c2c3 d7d6 e2e3 e7e6
;
c2c3 d7d6 e2e3 f7f6
;
c2c3 d7d6 e2e3 g7g6
;
c2c3 d7d6 e2e3 h7h6
;
c2c3 d7d6 e2e3 a7a5
;
c2c3 d7d6 e2e3 b7b5
;
c2c3 d7d6 e2e3 c7c5
;
c2c3 d7d6 e2e3 e7e5
;
c2c3 d7d6 e2e3 f7f5
;
c2c3 d7d6 e2e3 g7g5
;
c2c3 d7d6 e2e3 h7h5
;
c2c3 d7d6 f2f3 a7a6
;
c2c3 d7d6 f2f3 b7b6
;
c2c3 d7d6 f2f3 c7c6
;
c2c3 d7d6 f2f3 e7e6
;
c2c3 d7d6 f2f3 f7f6
;
c2c3 d7d6 f2f3 g7g6
;
c2c3 d7d6 f2f3 h7h6
;
c2c3 d7d6 f2f3 a7a5
;
c2c3 d7d6 f2f3 b7b5
;
c2c3 d7d6 f2f3 c7c5
;
c2c3 d7d6 f2f3 e7e5
;
c2c3 d7d6 f2f3 f7f5
;
c2c3 d7d6 f2f3 g7g5
;
c2c3 d7d6 f2f3 h7h5
;
c2c3 d7d6 g2g3 a7a6
;
c2c3 d7d6 g2g3 b7b6
;
c2c3 d7d6 g2g3 c7c6
;
c2c3 d7d6 g2g3 e7e6
;
c2c3 d7d6 g2g3 f7f6
;
c2c3 d7d6 g2g3 g7g6
;
c2c3 d7d6 g2g3 h7h6
;
c2c3 d7d6 g2g3 a7a5
;
c2c3 d7d6 g2g3 b7b5
;
c2c3 d7d6 g2g3 c7c5
;
c2c3 d7d6 g2g3 e7e5
;
c2c3 d7d6 g2g3 f7f5
;
c2c3 d7d6 g2g3 g7g5
;
c2c3 d7d6 g2g3 h7h5
;
c2c3 d7d6 h2h3 a7a6
;
c2c3 d7d6 h2h3 b7b6
;
c2c3 d7d6 h2h3 c7c6
;
c2c3 d7d6 h2h3 e7e6
;
c2c3 d7d6 h2h3 f7f6
;
c2c3 d7d6 h2h3 g7g6
;
c2c3 d7d6 h2h3 h7h6
;
c2c3 d7d6 h2h3 a7a5
;
c2c3 d7d6 h2h3 b7b5
;
c2c3 d7d6 h2h3 c7c5
;
c2c3 d7d6 h2h3 e7e5
;
c2c3 d7d6 h2h3 f7f5
;
c2c3 d7d6 h2h3 g7g5
;
c2c3 d7d6 h2h3 h7h5
;
c2c3 d7d6 a2a4 a7a6
;
c2c3 d7d6 a2a4 b7b6
;
c2c3 d7d6 a2a4 c7c6
;
c2c3 d7d6 a2a4 e7e6
;
c2c3 d7d6 a2a4 f7f6
;
c2c3 d7d6 a2a4 g7g6
;
c2c3 d7d6 a2a4 h7h6
;
c2c3 d7d6 a2a4 a7a5
;
c2c3 d7d6 a2a4 b7b5
;
c2c3 d7d6 a2a4 c7c5
;
c2c3 d7d6 a2a4 e7e5
;
c2c3 d7d6 a2a4 f7f5
;
c2c3 d7d6 a2a4 g7g5
;
c2c3 d7d6 a2a4 h7h5
;
c2c3 d7d6 b2b4 a7a6
;
c2c3 d7d6 b2b4 b7b6
;
c2c3 d7d6 b2b4 c7c6
;
c2c3 d7d6 b2b4 e7e6
;
c2c3 d7d6 b2b4 f7f6
;
c2c3 d7d6 b2b4 g7g6
;
c2c3 d7d6 b2b4 h7h6
;
c2c3 d7d6 b2b4 a7a5
;
c2c3 d7d6 b2b4 b7b5
;
c2c3 d7d6 b2b4 c7c5
;
c2c3 d7d6 b2b4 e7e5
;
c2c3 d7d6 b2b4 f7f5
;
c2c3 d7d6 b2b4 g7g5
;
c2c3 d7d6 b2b4 h7h5
;
c2c3 d7d6 d2d4 a7a6
;
c2c3 d7d6 d2d4 b7b6
;
c2c3 d7d6 d2d4 c7c6
;
c2c3 d7d6 d2d4 e7e6
;
c2c3 d7d6 d2d4 f7f6
;
c2c3 d7d6 d2d4 g7g6
;
c2c3 d7d6 d2d4 h7h6
;
c2c3 d7d6 d2d4 a7a5
;
c2c3 d7d6 d2d4 b7b5
;
c2c3 d7d6 d2d4 c7c5
;
c2c3 d7d6 d2d4 e7e5
;
c2c3 d7d6 d2d4 f7f5
;
c2c3 d7d6 d2d4 g7g5
;
c2c3 d7d6 d2d4 h7h5
;
c2c3 d7d6 e2e4 a7a6
;
c2c3 d7d6 e2e4 b7b6
;
c2c3 d7d6 e2e4 c7c6
;
c2c3 d7d6 e2e4 e7e6
;
c2c3 d7d6 e2e4 f7f6
;
c2c3 d7d6 e2e4 g7g6
;
c2c3 d7d6 e2e4 h7h6
;
c2c3 d7d6 e2e4 a7a5
;
c2c3 d7d6 e2e4 b7b5
;
c2c3 d7d6 e2e4 c7c5
;
c2c3 d7d6 e2e4 e7e5
;
c2c3 d7d6 e2e4 f7f5
;
c2c3 d7d6 e2e4 g7g5
;
c2c3 d7d6 e2e4 h7h5
;
c2c3 d7d6 f2f4 a7a6
;
c2c3 d7d6 f2f4 b7b6
;
c2c3 d7d6 f2f4 c7c6
;
c2c3 d7d6 f2f4 e7e6
;
c2c3 d7d6 f2f4 f7f6
;
c2c3 d7d6 f2f4 g7g6
;
c2c3 d7d6 f2f4 h7h6
;
c2c3 d7d6 f2f4 a7a5
;
c2c3 d7d6 f2f4 b7b5
;
c2c3 d7d6 f2f4 c7c5
;
c2c3 d7d6 f2f4 e7e5
;
c2c3 d7d6 f2f4 f7f5
;
c2c3 d7d6 f2f4 g7g5
;
c2c3 d7d6 f2f4 h7h5
;
c2c3 d7d6 g2g4 a7a6
;
c2c3 d7d6 g2g4 b7b6
;
c2c3 d7d6 g2g4 c7c6
;
c2c3 d7d6 g2g4 e7e6
;
c2c3 d7d6 g2g4 f7f6
;
c2c3 d7d6 g2g4 g7g6
;
c2c3 d7d6 g2g4 h7h6
;
c2c3 d7d6 g2g4 a7a5
;
c2c3 d7d6 g2g4 b7b5
;
c2c3 d7d6 g2g4 c7c5
;
c2c3 d7d6 g2g4 e7e5
;
c2c3 d7d6 g2g4 f7f5
;
c2c3 d7d6 g2g4 g7g5
;
c2c3 d7d6 g2g4 h7h5
;
c2c3 d7d6 h2h4 a7a6
;
c2c3 d7d6 h2h4 b7b6
;
c2c3 d7d6 h2h4 c7c6
;
c2c3 d7d6 h2h4 e7e6
;
c2c3 d7d6 h2h4 f7f6
;
c2c3 d7d6 h2h4 g7g6
;
c2c3 d7d6 h2h4 h7h6
;
c2c3 d7d6 h2h4 a7a5
;
c2c3 d7d6 h2h4 b7b5
;
c2c3 d7d6 h2h4 c7c5
;
c2c3 d7d6 h2h4 e7e5
;
c2c3 d7d6 h2h4 f7f5
;
c2c3 d7d6 h2h4 g7g5
;
c2c3 d7d6 h2h4 h7h5
;
c2c3 e7e6 a2a3 a7a6
;
c2c3 e7e6 a2a3 b7b6
;
c2c3 e7e6 a2a3 c7c6
;
c2c3 e7e6 a2a3 d7d6
;
c2c3 e7e6 a2a3 f7f6
;
c2c3 e7e6 a2a3 g7g6
;
c2c3 e7e6 a2a3 h7h6
;
c2c3 e7e6 a2a3 a7a5
;
c2c3 e7e6 a2a3 b7b5
;
c2c3 e7e6 a2a3 c7c5
;
c2c3 e7e6 a2a3 d7d5
;
c2c3 e7e6 a2a3 f7f5
;
c2c3 e7e6 a2a3 g7g5
;
c2c3 e7e6 a2a3 h7h5
;
c2c3 e7e6 b2b3 a7a6
;
c2c3 e7e6 b2b3 b7b6
;
c2c3 e7e6 b2b3 c7c6
;
c2c3 e7e6 b2b3 d7d6
;
c2c3 e7e6 b2b3 f7f6
;
c2c3 e7e6 b2b3 g7g6
;
c2c3 e7e6 b2b3 h7h6
;
c2c3 e7e6 b2b3 a7a5
;
c2c3 e7e6 b2b3 b7b5
;
c2c3 e7e6 b2b3 c7c5
;
c2c3 e7e6 b2b3 d7d5
;
c2c3 e7e6 b2b3 f7f5
;
c2c3 e7e6 b2b3 g7g5
;
c2c3 e7e6 b2b3 h7h5
;
c2c3 e7e6 d2d3 a7a6
;
c2c3 e7e6 d2d3 b7b6
;
c2c3 e7e6 d2d3 c7c6
;
c2c3 e7e6 d2d3 d7d6
;
c2c3 e7e6 d2d3 f7f6
;
c2c3 e7e6 d2d3 g7g6
;
c2c3 e7e6 d2d3 h7h6
;
c2c3 e7e6 d2d3 a7a5
;
c2c3 e7e6 d2d3 b7b5
;
c2c3 e7e6 d2d3 c7c5
;
c2c3 e7e6 d2d3 d7d5
;
c2c3 e7e6 d2d3 f7f5
;
c2c3 e7e6 d2d3 g7g5
;
c2c3 e7e6 d2d3 h7h5
;
c2c3 e7e6 e2e3 a7a6
;
c2c3 e7e6 e2e3 b7b6
;
c2c3 e7e6 e2e3 c7c6
;
c2c3 e7e6 e2e3 d7d6
;
c2c3 e7e6 e2e3 f7f6
;
c2c3 e7e6 e2e3 g7g6
;
c2c3 e7e6 e2e3 h7h6
;
c2c3 e7e6 e2e3 a7a5
;
c2c3 e7e6 e2e3 b7b5
;
c2c3 e7e6 e2e3 c7c5
;
c2c3 e7e6 e2e3 d7d5
;
c2c3 e7e6 e2e3 f7f5
;
c2c3 e7e6 e2e3 g7g5
;
c2c3 e7e6 e2e3 h7h5
;
c2c3 e7e6 f2f3 a7a6
;
c2c3 e7e6 f2f3 b7b6
;
c2c3 e7e6 f2f3 c7c6
;
c2c3 e7e6 f2f3 d7d6
;
c2c3 e7e6 f2f3 f7f6
;
c2c3 e7e6 f2f3 g7g6
;
c2c3 e7e6 f2f3 h7h6
;
c2c3 e7e6 f2f3 a7a5
;
c2c3 e7e6 f2f3 b7b5
;
c2c3 e7e6 f2f3 c7c5
;
c2c3 e7e6 f2f3 d7d5
;
c2c3 e7e6 f2f3 f7f5
;
c2c3 e7e6 f2f3 g7g5
;
c2c3 e7e6 f2f3 h7h5
;
c2c3 e7e6 g2g3 a7a6
;
c2c3 e7e6 g2g3 b7b6
;
c2c3 e7e6 g2g3 c7c6
;
c2c3 e7e6 g2g3 d7d6
;
c2c3 e7e6 g2g3 f7f6
;
c2c3 e7e6 g2g3 g7g6
;
c2c3 e7e6 g2g3 h7h6
;
c2c3 e7e6 g2g3 a7a5
;
c2c3 e7e6 g2g3 b7b5
;
c2c3 e7e6 g2g3 c7c5
;
c2c3 e7e6 g2g3 d7d5
;
c2c3 e7e6 g2g3 f7f5
;
c2c3 e7e6 g2g3 g7g5
;
c2c3 e7e6 g2g3 h7h5
;
c2c3 e7e6 h2h3 a7a6
;
c2c3 e7e6 h2h3 b7b6
;
c2c3 e7e6 h2h3 c7c6
;
c2c3 e7e6 h2h3 d7d6
;
c2c3 e7e6 h2h3 f7f6
;
c2c3 e7e6 h2h3 g7g6
;
c2c3 e7e6 h2h3 h7h6
;
c2c3 e7e6 h2h3 a7a5
;
c2c3 e7e6 h2h3 b7b5
;
c2c3 e7e6 h2h3 c7c5
;
c2c3 e7e6 h2h3 d7d5
;
c2c3 e7e6 h2h3 f7f5
;
c2c3 e7e6 h2h3 g7g5
;
c2c3 e7e6 h2h3 h7h5
;
c2c3 e7e6 a2a4 a7a6
;
c2c3 e7e6 a2a4 b7b6
;
c2c3 e7e6 a2a4 c7c6
;
c2c3 e7e6 a2a4 d7d6
;
c2c3 e7e6 a2a4 f7f6
;
c2c3 e7e6 a2a4 g7g6
;
c2c3 e7e6 a2a4 h7h6
;
c2c3 e7e6 a2a4 a7a5
;
c2c3 e7e6 a2a4 b7b5
;
c2c3 e7e6 a2a4 c7c5
;
c2c3 e7e6 a2a4 d7d5
;
c2c3 e7e6 a2a4 f7f5
;
c2c3 e7e6 a2a4 g7g5
;
c2c3 e7e6 a2a4 h7h5
;
c2c3 e7e6 b2b4 a7a6
;
c2c3 e7e6 b2b4 b7b6
;
c2c3 e7e6 b2b4 c7c6
;
c2c3 e7e6 b2b4 d7d6
;
c2c3 e7e6 b2b4 f7f6
;
c2c3 e7e6 b2b4 g7g6
;
c2c3 e7e6 b2b4 h7h6
;
c2c3 e7e6 b2b4 a7a5
;
c2c3 e7e6 b2b4 b7b5
;
c2c3 e7e6 b2b4 c7c5
;
c2c3 e7e6 b2b4 d7d5
;
c2c3 e7e6 b2b4 f7f5
;
c2c3 e7e6 b2b4 g7g5
;
c2c3 e7e6 b2b4 h7h5
;
c2c3 e7e6 d2d4 a7a6
;
c2c3 e7e6 d2d4 b7b6
;
c2c3 e7e6 d2d4 c7c6
;
c2c3 e7e6 d2d4 d7d6
;
c2c3 e7e6 d2d4 f7f6
;
c2c3 e7e6 d2d4 g7g6
;
c2c3 e7e6 d2d4 h7h6
;
c2c3 e7e6 d2d4 a7a5
;
c2c3 e7e6 d2d4 b7b5
;
c2c3 e7e6 d2d4 c7c5
;
c2c3 e7e6 d2d4 d7d5
;
c2c3 e7e6 d2d4 f7f5
;
c2c3 e7e6 d2d4 g7g5
;
c2c3 e7e6 d2d4 h7h5
;
c2c3 e7e6 e2e4 a7a6
;
c2c3 e7e6 e2e4 b7b6
;
c2c3 e7e6 e2e4 c7c6
;
c2c3 e7e6 e2e4 d7d6
;
c2c3 e7e6 e2e4 f7f6
;
c2c3 e7e6 e2e4 g7g6
;
c2c3 e7e6 e2e4 h7h6
;
c2c3 e7e6 e2e4 a7a5
;
c2c3 e7e6 e2e4 b7b5
;
c2c3 e7e6 e2e4 c7c5
;
c2c3 e7e6 e2e4 d7d5
;
c2c3 e7e6 e2e4 f7f5
;
c2c3 e7e6 e2e4 g7g5
;
c2c3 e7e6 e2e4 h7h5
;
c2c3 e7e6 f2f4 a7a6
;
c2c3 e7e6 f2f4 b7b6
;
c2c3 e7e6 f2f4 c7c6
;
c2c3 e7e6 f2f4 d7d6
;
c2c3 e7e6 f2f4 f7f6
;
c2c3 e7e6 f2f4 g7g6
;
c2c3 e7e6 f2f4 h7h6
;
c2c3 e7e6 f2f4 a7a5
;
c2c3 e7e6 f2f4 b7b5
;
c2c3 e7e6 f2f4 c7c5
;
c2c3 e7e6 f2f4 d7d5
;
c2c3 e7e6 f2f4 f7f5
;
c2c3 e7e6 f2f4 g7g5
;
c2c3 e7e6 f2f4 h7h5
;
c2c3 e7e6 g2g4 a7a6
;
c2c3 e7e6 g2g4 b7b6
;
c2c3 e7e6 g2g4 c7c6
;
c2c3 e7e6 g2g4 d7d6
;
c2c3 e7e6 g2g4 f7f6
;
c2c3 e7e6 g2g4 g7g6
;
c2c3 e7e6 g2g4 h7h6
;
c2c3 e7e6 g2g4 a7a5
;
c2c3 e7e6 g2g4 b7b5
;
c2c3 e7e6 g2g4 c7c5
;
c2c3 e7e6 g2g4 d7d5
;
c2c3 e7e6 g2g4 f7f5
;
c2c3 e7e6 g2g4 g7g5
;
c2c3 e7e6 g2g4 h7h5
;
c2c3 e7e6 h2h4 a7a6
;
c2c3 e7e6 h2h4 b7b6
;
c2c3 e7e6 h2h4 c7c6
;
c2c3 e7e6 h2h4 d7d6
;
c2c3 e7e6 h2h4 f7f6
;
c2c3 e7e6 h2h4 g7g6
;
c2c3 e7e6 h2h4 h7h6
;
c2c3 e7e6 h2h4 a7a5
;
c2c3 e7e6 h2h4 b7b5
;
c2c3 e7e6 h2h4 c7c5
;
c2c3 e7e6 h2h4 d7d5
;
c2c3 e7e6 h2h4 f7f5
;
c2c3 e7e6 h2h4 g7g5
;
c2c3 e7e6 h2h4 h7h5
;
c2c3 f7f6 a2a3 a7a6
;
c2c3 f7f6 a2a3 b7b6
;
c2c3 f7f6 a2a3 c7c6
;
c2c3 f7f6 a2a3 d7d6
;
c2c3 f7f6 a2a3 e7e6
;
c2c3 f7f6 a2a3 g7g6
;
c2c3 f7f6 a2a3 h7h6
;
c2c3 f7f6 a2a3 a7a5
;
c2c3 f7f6 a2a3 b7b5
;
c2c3 f7f6 a2a3 c7c5
;
c2c3 f7f6 a2a3 d7d5
;
c2c3 f7f6 a2a3 e7e5
;
c2c3 f7f6 a2a3 g7g5
;
c2c3 f7f6 a2a3 h7h5
;
c2c3 f7f6 b2b3 a7a6
;
c2c3 f7f6 b2b3 b7b6
;
c2c3 f7f6 b2b3 c7c6
;
c2c3 f7f6 b2b3 d7d6
;
c2c3 f7f6 b2b3 e7e6
;
c2c3 f7f6 b2b3 g7g6
;
c2c3 f7f6 b2b3 h7h6
;
c2c3 f7f6 b2b3 a7a5
;
c2c3 f7f6 b2b3 b7b5
;
c2c3 f7f6 b2b3 c7c5
;
c2c3 f7f6 b2b3 d7d5
;
c2c3 f7f6 b2b3 e7e5
;
c2c3 f7f6 b2b3 g7g5
;
c2c3 f7f6 b2b3 h7h5
;
c2c3 f7f6 d2d3 a7a6
;
c2c3 f7f6 d2d3 b7b6
;
c2c3 f7f6 d2d3 c7c6
;
c2c3 f7f6 d2d3 d7d6
;
c2c3 f7f6 d2d3 e7e6
;
c2c3 f7f6 d2d3 g7g6
;
c2c3 f7f6 d2d3 h7h6
;
c2c3 f7f6 d2d3 a7a5
;
c2c3 f7f6 d2d3 b7b5
;
c2c3 f7f6 d2d3 c7c5
;
c2c3 f7f6 d2d3 d7d5
;
c2c3 f7f6 d2d3 e7e5
;
c2c3 f7f6 d2d3 g7g5
;
c2c3 f7f6 d2d3 h7h5
;
c2c3 f7f6 e2e3 a7a6
;
c2c3 f7f6 e2e3 b7b6
;
c2c3 f7f6 e2e3 c7c6
;
c2c3 f7f6 e2e3 d7d6
;
c2c3 f7f6 e2e3 e7e6
;
c2c3 f7f6 e2e3 g7g6
;
c2c3 f7f6 e2e3 h7h6
;
c2c3 f7f6 e2e3 a7a5
;
c2c3 f7f6 e2e3 b7b5
;
c2c3 f7f6 e2e3 c7c5
;
c2c3 f7f6 e2e3 d7d5
;
c2c3 f7f6 e2e3 e7e5
;
c2c3 f7f6 e2e3 g7g5
;
c2c3 f7f6 e2e3 h7h5
;
c2c3 f7f6 f2f3 a7a6
;
c2c3 f7f6 f2f3 b7b6
;
c2c3 f7f6 f2f3 c7c6
;
c2c3 f7f6 f2f3 d7d6
;
c2c3 f7f6 f2f3 e7e6
;
c2c3 f7f6 f2f3 g7g6
;
c2c3 f7f6 f2f3 h7h6
;
c2c3 f7f6 f2f3 a7a5
;
c2c3 f7f6 f2f3 b7b5
;
c2c3 f7f6 f2f3 c7c5
;
c2c3 f7f6 f2f3 d7d5
;
c2c3 f7f6 f2f3 e7e5
;
c2c3 f7f6 f2f3 g7g5
;
c2c3 f7f6 f2f3 h7h5
;
c2c3 f7f6 g2g3 a7a6
;
c2c3 f7f6 g2g3 b7b6
;
c2c3 f7f6 g2g3 c7c6
;
c2c3 f7f6 g2g3 d7d6
;
c2c3 f7f6 g2g3 e7e6
;
c2c3 f7f6 g2g3 g7g6
;
c2c3 f7f6 g2g3 h7h6
;
c2c3 f7f6 g2g3 a7a5
;
c2c3 f7f6 g2g3 b7b5
;
c2c3 f7f6 g2g3 c7c5
;
c2c3 f7f6 g2g3 d7d5
;
c2c3 f7f6 g2g3 e7e5
;
c2c3 f7f6 g2g3 g7g5
;
c2c3 f7f6 g2g3 h7h5
;
c2c3 f7f6 h2h3 a7a6
;
c2c3 f7f6 h2h3 b7b6
;
c2c3 f7f6 h2h3 c7c6
;
c2c3 f7f6 h2h3 d7d6
;
c2c3 f7f6 h2h3 e7e6
;
c2c3 f7f6 h2h3 g7g6
;
c2c3 f7f6 h2h3 h7h6
;
c2c3 f7f6 h2h3 a7a5
;
c2c3 f7f6 h2h3 b7b5
;
c2c3 f7f6 h2h3 c7c5
;
c2c3 f7f6 h2h3 d7d5
;
c2c3 f7f6 h2h3 e7e5
;
c2c3 f7f6 h2h3 g7g5
;
c2c3 f7f6 h2h3 h7h5
;
c2c3 f7f6 a2a4 a7a6
;
c2c3 f7f6 a2a4 b7b6
;
c2c3 f7f6 a2a4 c7c6
;
c2c3 f7f6 a2a4 d7d6
;
c2c3 f7f6 a2a4 e7e6
;
c2c3 f7f6 a2a4 g7g6
;
c2c3 f7f6 a2a4 h7h6
;
c2c3 f7f6 a2a4 a7a5
;
c2c3 f7f6 a2a4 b7b5
;
c2c3 f7f6 a2a4 c7c5
;
c2c3 f7f6 a2a4 d7d5
;
c2c3 f7f6 a2a4 e7e5
;
c2c3 f7f6 a2a4 g7g5
;
c2c3 f7f6 a2a4 h7h5
;
c2c3 f7f6 b2b4 a7a6
;
c2c3 f7f6 b2b4 b7b6
;
c2c3 f7f6 b2b4 c7c6
;
c2c3 f7f6 b2b4 d7d6
;
c2c3 f7f6 b2b4 e7e6
;
c2c3 f7f6 b2b4 g7g6
;
c2c3 f7f6 b2b4 h7h6
;
c2c3 f7f6 b2b4 a7a5
;
c2c3 f7f6 b2b4 b7b5
;
c2c3 f7f6 b2b4 c7c5
;
c2c3 f7f6 b2b4 d7d5
;
c2c3 f7f6 b2b4 e7e5
;
c2c3 f7f6 b2b4 g7g5
;
c2c3 f7f6 b2b4 h7h5
;
c2c3 f7f6 d2d4 a7a6
;
c2c3 f7f6 d2d4 b7b6
;
c2c3 f7f6 d2d4 c7c6
;
c2c3 f7f6 d2d4 d7d6
;
c2c3 f7f6 d2d4 e7e6
;
c2c3 f7f6 d2d4 g7g6
;
c2c3 f7f6 d2d4 h7h6
;
c2c3 f7f6 d2d4 a7a5
;
c2c3 f7f6 d2d4 b7b5
;
c2c3 f7f6 d2d4 c7c5
;
c2c3 f7f6 d2d4 d7d5
;
c2c3 f7f6 d2d4 e7e5
;
c2c3 f7f6 d2d4 g7g5
;
c2c3 f7f6 d2d4 h7h5
;
c2c3 f7f6 e2e4 a7a6
;
c2c3 f7f6 e2e4 b7b6
;
c2c3 f7f6 e2e4 c7c6
;
c2c3 f7f6 e2e4 d7d6
;
c2c3 f7f6 e2e4 e7e6
;
c2c3 f7f6 e2e4 g7g6
;
c2c3 f7f6 e2e4 h7h6
;
c2c3 f7f6 e2e4 a7a5
;
c2c3 f7f6 e2e4 b7b5
;
c2c3 f7f6 e2e4 c7c5
;
c2c3 f7f6 e2e4 d7d5
;
c2c3 f7f6 e2e4 e7e5
;
c2c3 f7f6 e2e4 g7g5
;
c2c3 f7f6 e2e4 h7h5
;
c2c3 f7f6 f2f4 a7a6
;
c2c3 f7f6 f2f4 b7b6
;
c2c3 f7f6 f2f4 c7c6
;
c2c3 f7f6 f2f4 d7d6
;
c2c3 f7f6 f2f4 e7e6
;
c2c3 f7f6 f2f4 g7g6
;
c2c3 f7f6 f2f4 h7h6
;
c2c3 f7f6 f2f4 a7a5
;
c2c3 f7f6 f2f4 b7b5
;
c2c3 f7f6 f2f4 c7c5
;
c2c3 f7f6 f2f4 d7d5
;
c2c3 f7f6 f2f4 e7e5
;
c2c3 f7f6 f2f4 g7g5
;
c2c3 f7f6 f2f4 h7h5
;
c2c3 f7f6 g2g4 a7a6
;
c2c3 f7f6 g2g4 b7b6
;
c2c3 f7f6 g2g4 c7c6
;
c2c3 f7f6 g2g4 d7d6
;
c2c3 f7f6 g2g4 e7e6
;
c2c3 f7f6 g2g4 g7g6
;
c2c3 f7f6 g2g4 h7h6
;
c2c3 f7f6 g2g4 a7a5
;
c2c3 f7f6 g2g4 b7b5
;
c2c3 f7f6 g2g4 c7c5
;
c2c3 f7f6 g2g4 d7d5
;
c2c3 f7f6 g2g4 e7e5
;
c2c3 f7f6 g2g4 g7g5
;
c2c3 f7f6 g2g4 h7h5
;
c2c3 f7f6 h2h4 a7a6
;
c2c3 f7f6 h2h4 b7b6
;
c2c3 f7f6 h2h4 c7c6
;
c2c3 f7f6 h2h4 d7d6
;
c2c3 f7f6 h2h4 e7e6
;
c2c3 f7f6 h2h4 g7g6
;
c2c3 f7f6 h2h4 h7h6
;
c2c3 f7f6 h2h4 a7a5
;
c2c3 f7f6 h2h4 b7b5
;
c2c3 f7f6 h2h4 c7c5
;
c2c3 f7f6 h2h4 d7d5
;
c2c3 f7f6 h2h4 e7e5
;
c2c3 f7f6 h2h4 g7g5
;
c2c3 f7f6 h2h4 h7h5
;
c2c3 g7g6 a2a3 a7a6
;
c2c3 g7g6 a2a3 b7b6
;
c2c3 g7g6 a2a3 c7c6
;
c2c3 g7g6 a2a3 d7d6
;
c2c3 g7g6 a2a3 e7e6
;
c2c3 g7g6 a2a3 f7f6
;
c2c3 g7g6 a2a3 h7h6
;
c2c3 g7g6 a2a3 a7a5
;
c2c3 g7g6 a2a3 b7b5
;
c2c3 g7g6 a2a3 c7c5
;
c2c3 g7g6 a2a3 d7d5
;
c2c3 g7g6 a2a3 e7e5
;
c2c3 g7g6 a2a3 f7f5
;
c2c3 g7g6 a2a3 h7h5
;
c2c3 g7g6 b2b3 a7a6
;
c2c3 g7g6 b2b3 b7b6
;
c2c3 g7g6 b2b3 c7c6
;
c2c3 g7g6 b2b3 d7d6
;
c2c3 g7g6 b2b3 e7e6
;
c2c3 g7g6 b2b3 f7f6
;
c2c3 g7g6 b2b3 h7h6
;
c2c3 g7g6 b2b3 a7a5
;
c2c3 g7g6 b2b3 b7b5
;
c2c3 g7g6 b2b3 c7c5
;
c2c3 g7g6 b2b3 d7d5
;
c2c3 g7g6 b2b3 e7e5
;
c2c3 g7g6 b2b3 f7f5
;
c2c3 g7g6 b2b3 h7h5
;
c2c3 g7g6 d2d3 a7a6
;
c2c3 g7g6 d2d3 b7b6
;
c2c3 g7g6 d2d3 c7c6
;
c2c3 g7g6 d2d3 d7d6
;
c2c3 g7g6 d2d3 e7e6
;
c2c3 g7g6 d2d3 f7f6
;
c2c3 g7g6 d2d3 h7h6
;
c2c3 g7g6 d2d3 a7a5
;
c2c3 g7g6 d2d3 b7b5
;
c2c3 g7g6 d2d3 c7c5
;
c2c3 g7g6 d2d3 d7d5
;
c2c3 g7g6 d2d3 e7e5
;
c2c3 g7g6 d2d3 f7f5
;
c2c3 g7g6 d2d3 h7h5
;
c2c3 g7g6 e2e3 a7a6
;
c2c3 g7g6 e2e3 b7b6
;
c2c3 g7g6 e2e3 c7c6
;
c2c3 g7g6 e2e3 d7d6
;
c2c3 g7g6 e2e3 e7e6
;
c2c3 g7g6 e2e3 f7f6
;
c2c3 g7g6 e2e3 h7h6
;
c2c3 g7g6 e2e3 a7a5
;
c2c3 g7g6 e2e3 b7b5
;
c2c3 g7g6 e2e3 c7c5
;
c2c3 g7g6 e2e3 d7d5
;
c2c3 g7g6 e2e3 e7e5
;
c2c3 g7g6 e2e3 f7f5
;
c2c3 g7g6 e2e3 h7h5
;
c2c3 g7g6 f2f3 a7a6
;
c2c3 g7g6 f2f3 b7b6
;
c2c3 g7g6 f2f3 c7c6
;
c2c3 g7g6 f2f3 d7d6
;
c2c3 g7g6 f2f3 e7e6
;
c2c3 g7g6 f2f3 f7f6
;
c2c3 g7g6 f2f3 h7h6
;
c2c3 g7g6 f2f3 a7a5
;
c2c3 g7g6 f2f3 b7b5
;
c2c3 g7g6 f2f3 c7c5
;
c2c3 g7g6 f2f3 d7d5
;
c2c3 g7g6 f2f3 e7e5
;
c2c3 g7g6 f2f3 f7f5
;
c2c3 g7g6 f2f3 h7h5
;
c2c3 g7g6 g2g3 a7a6
;
c2c3 g7g6 g2g3 b7b6
;
c2c3 g7g6 g2g3 c7c6
;
c2c3 g7g6 g2g3 d7d6
;
c2c3 g7g6 g2g3 e7e6
;
c2c3 g7g6 g2g3 f7f6
;
c2c3 g7g6 g2g3 h7h6
;
c2c3 g7g6 g2g3 a7a5
;
c2c3 g7g6 g2g3 b7b5
;
c2c3 g7g6 g2g3 c7c5
;
c2c3 g7g6 g2g3 d7d5
;
c2c3 g7g6 g2g3 e7e5
;
c2c3 g7g6 g2g3 f7f5
;
c2c3 g7g6 g2g3 h7h5
;
c2c3 g7g6 h2h3 a7a6
;
c2c3 g7g6 h2h3 b7b6
;
c2c3 g7g6 h2h3 c7c6
;
c2c3 g7g6 h2h3 d7d6
;
c2c3 g7g6 h2h3 e7e6
;
c2c3 g7g6 h2h3 f7f6
;
c2c3 g7g6 h2h3 h7h6
;
c2c3 g7g6 h2h3 a7a5
;
c2c3 g7g6 h2h3 b7b5
;
c2c3 g7g6 h2h3 c7c5
;
c2c3 g7g6 h2h3 d7d5
;
c2c3 g7g6 h2h3 e7e5
;
c2c3 g7g6 h2h3 f7f5
;
c2c3 g7g6 h2h3 h7h5
;
c2c3 g7g6 a2a4 a7a6
;
c2c3 g7g6 a2a4 b7b6
;
c2c3 g7g6 a2a4 c7c6
;
c2c3 g7g6 a2a4 d7d6
;
c2c3 g7g6 a2a4 e7e6
;
c2c3 g7g6 a2a4 f7f6
;
c2c3 g7g6 a2a4 h7h6
;
c2c3 g7g6 a2a4 a7a5
;
c2c3 g7g6 a2a4 b7b5
;
c2c3 g7g6 a2a4 c7c5
;
c2c3 g7g6 a2a4 d7d5
;
c2c3 g7g6 a2a4 e7e5
;
c2c3 g7g6 a2a4 f7f5
;
c2c3 g7g6 a2a4 h7h5
;
c2c3 g7g6 b2b4 a7a6
;
c2c3 g7g6 b2b4 b7b6
;
c2c3 g7g6 b2b4 c7c6
;
c2c3 g7g6 b2b4 d7d6
;
c2c3 g7g6 b2b4 e7e6
;
c2c3 g7g6 b2b4 f7f6
;
c2c3 g7g6 b2b4 h7h6
;
c2c3 g7g6 b2b4 a7a5
;
c2c3 g7g6 b2b4 b7b5
;
c2c3 g7g6 b2b4 c7c5
;
c2c3 g7g6 b2b4 d7d5
;
c2c3 g7g6 b2b4 e7e5
;
c2c3 g7g6 b2b4 f7f5
;
c2c3 g7g6 b2b4 h7h5
;
c2c3 g7g6 d2d4 a7a6
;
c2c3 g7g6 d2d4 b7b6
;
c2c3 g7g6 d2d4 c7c6
;
c2c3 g7g6 d2d4 d7d6
;
c2c3 g7g6 d2d4 e7e6
;
c2c3 g7g6 d2d4 f7f6
;
c2c3 g7g6 d2d4 h7h6
;
c2c3 g7g6 d2d4 a7a5
;
c2c3 g7g6 d2d4 b7b5
;
c2c3 g7g6 d2d4 c7c5
;
c2c3 g7g6 d2d4 d7d5
;
c2c3 g7g6 d2d4 e7e5
;
c2c3 g7g6 d2d4 f7f5
;
c2c3 g7g6 d2d4 h7h5
;
c2c3 g7g6 e2e4 a7a6
;
c2c3 g7g6 e2e4 b7b6
;
c2c3 g7g6 e2e4 c7c6
;
c2c3 g7g6 e2e4 d7d6
;
c2c3 g7g6 e2e4 e7e6
;
c2c3 g7g6 e2e4 f7f6
;
c2c3 g7g6 e2e4 h7h6
;
c2c3 g7g6 e2e4 a7a5
;
c2c3 g7g6 e2e4 b7b5
;
c2c3 g7g6 e2e4 c7c5
;
c2c3 g7g6 e2e4 d7d5
;
c2c3 g7g6 e2e4 e7e5
;
c2c3 g7g6 e2e4 f7f5
;
c2c3 g7g6 e2e4 h7h5
;
c2c3 g7g6 f2f4 a7a6
;
c2c3 g7g6 f2f4 b7b6
;
c2c3 g7g6 f2f4 c7c6
;
c2c3 g7g6 f2f4 d7d6
;
c2c3 g7g6 f2f4 e7e6
;
c2c3 g7g6 f2f4 f7f6
;
c2c3 g7g6 f2f4 h7h6
;
c2c3 g7g6 f2f4 a7a5
;
c2c3 g7g6 f2f4 b7b5
;
c2c3 g7g6 f2f4 c7c5
;
c2c3 g7g6 f2f4 d7d5
;
c2c3 g7g6 f2f4 e7e5
;
c2c3 g7g6 f2f4 f7f5
;
c2c3 g7g6 f2f4 h7h5
;
c2c3 g7g6 g2g4 a7a6
;
c2c3 g7g6 g2g4 b7b6
;
c2c3 g7g6 g2g4 c7c6
;
c2c3 g7g6 g2g4 d7d6
;
c2c3 g7g6 g2g4 e7e6
;
c2c3 g7g6 g2g4 f7f6
;
c2c3 g7g6 g2g4 h7h6
;
c2c3 g7g6 g2g4 a7a5
;
c2c3 g7g6 g2g4 b7b5
;
c2c3 g7g6 g2g4 c7c5
;
c2c3 g7g6 g2g4 d7d5
;
c2c3 g7g6 g2g4 e7e5
;
c2c3 g7g6 g2g4 f7f5
;
c2c3 g7g6 g2g4 h7h5
;
c2c3 g7g6 h2h4 a7a6
;
c2c3 g7g6 h2h4 b7b6
;
c2c3 g7g6 h2h4 c7c6
;
c2c3 g7g6 h2h4 d7d6
;
c2c3 g7g6 h2h4 e7e6
;
c2c3 g7g6 h2h4 f7f6
;
c2c3 g7g6 h2h4 h7h6
;
c2c3 g7g6 h2h4 a7a5
;
c2c3 g7g6 h2h4 b7b5
;
c2c3 g7g6 h2h4 c7c5
;
c2c3 g7g6 h2h4 d7d5
;
c2c3 g7g6 h2h4 e7e5
;
c2c3 g7g6 h2h4 f7f5
;
c2c3 g7g6 h2h4 h7h5
;
c2c3 h7h6 a2a3 a7a6
;
c2c3 h7h6 a2a3 b7b6
;
c2c3 h7h6 a2a3 c7c6
;
c2c3 h7h6 a2a3 d7d6
;
c2c3 h7h6 a2a3 e7e6
;
c2c3 h7h6 a2a3 f7f6
;
c2c3 h7h6 a2a3 g7g6
;
c2c3 h7h6 a2a3 a7a5
;
c2c3 h7h6 a2a3 b7b5
;
c2c3 h7h6 a2a3 c7c5
;
c2c3 h7h6 a2a3 d7d5
;
c2c3 h7h6 a2a3 e7e5
;
c2c3 h7h6 a2a3 f7f5
;
c2c3 h7h6 a2a3 g7g5
;
c2c3 h7h6 b2b3 a7a6
;
c2c3 h7h6 b2b3 b7b6
;
c2c3 h7h6 b2b3 c7c6
;
c2c3 h7h6 b2b3 d7d6
;
c2c3 h7h6 b2b3 e7e6
;
c2c3 h7h6 b2b3 f7f6
;
c2c3 h7h6 b2b3 g7g6
;
c2c3 h7h6 b2b3 a7a5
;
c2c3 h7h6 b2b3 b7b5
;
c2c3 h7h6 b2b3 c7c5
;
c2c3 h7h6 b2b3 d7d5
;
c2c3 h7h6 b2b3 e7e5
;
c2c3 h7h6 b2b3 f7f5
;
c2c3 h7h6 b2b3 g7g5
;
c2c3 h7h6 d2d3 a7a6
;
c2c3 h7h6 d2d3 b7b6
;
c2c3 h7h6 d2d3 c7c6
;
c2c3 h7h6 d2d3 d7d6
;
c2c3 h7h6 d2d3 e7e6
;
c2c3 h7h6 d2d3 f7f6
;
c2c3 h7h6 d2d3 g7g6
;
c2c3 h7h6 d2d3 a7a5
;
c2c3 h7h6 d2d3 b7b5
;
c2c3 h7h6 d2d3 c7c5
;
c2c3 h7h6 d2d3 d7d5
;
c2c3 h7h6 d2d3 e7e5
;
c2c3 h7h6 d2d3 f7f5
;
c2c3 h7h6 d2d3 g7g5
;
c2c3 h7h6 e2e3 a7a6
;
c2c3 h7h6 e2e3 b7b6
;
c2c3 h7h6 e2e3 c7c6
;
c2c3 h7h6 e2e3 d7d6
;
c2c3 h7h6 e2e3 e7e6
;
c2c3 h7h6 e2e3 f7f6
;
c2c3 h7h6 e2e3 g7g6
;
c2c3 h7h6 e2e3 a7a5
;
c2c3 h7h6 e2e3 b7b5
;
c2c3 h7h6 e2e3 c7c5
;
c2c3 h7h6 e2e3 d7d5
;
c2c3 h7h6 e2e3 e7e5
;
c2c3 h7h6 e2e3 f7f5
;
c2c3 h7h6 e2e3 g7g5
;
c2c3 h7h6 f2f3 a7a6
;
c2c3 h7h6 f2f3 b7b6
;
c2c3 h7h6 f2f3 c7c6
;
c2c3 h7h6 f2f3 d7d6
;
c2c3 h7h6 f2f3 e7e6
;
c2c3 h7h6 f2f3 f7f6
;
c2c3 h7h6 f2f3 g7g6
;
c2c3 h7h6 f2f3 a7a5
;
c2c3 h7h6 f2f3 b7b5
;
c2c3 h7h6 f2f3 c7c5
;
c2c3 h7h6 f2f3 d7d5
;
c2c3 h7h6 f2f3 e7e5
;
c2c3 h7h6 f2f3 f7f5
;
c2c3 h7h6 f2f3 g7g5
;
c2c3 h7h6 g2g3 a7a6
;
c2c3 h7h6 g2g3 b7b6
;
c2c3 h7h6 g2g3 c7c6
;
c2c3 h7h6 g2g3 d7d6
;
c2c3 h7h6 g2g3 e7e6
;
c2c3 h7h6 g2g3 f7f6
;
c2c3 h7h6 g2g3 g7g6
;
c2c3 h7h6 g2g3 a7a5
;
c2c3 h7h6 g2g3 b7b5
;
c2c3 h7h6 g2g3 c7c5
;
c2c3 h7h6 g2g3 d7d5
;
c2c3 h7h6 g2g3 e7e5
;
c2c3 h7h6 g2g3 f7f5
;
c2c3 h7h6 g2g3 g7g5
;
c2c3 h7h6 h2h3 a7a6
;
c2c3 h7h6 h2h3 b7b6
;
c2c3 h7h6 h2h3 c7c6
;
c2c3 h7h6 h2h3 d7d6
;
c2c3 h7h6 h2h3 e7e6
;
c2c3 h7h6 h2h3 f7f6
;
c2c3 h7h6 h2h3 g7g6
;
c2c3 h7h6 h2h3 a7a5
;
c2c3 h7h6 h2h3 b7b5
;
c2c3 h7h6 h2h3 c7c5
;
c2c3 h7h6 h2h3 d7d5
;
c2c3 h7h6 h2h3 e7e5
;
c2c3 h7h6 h2h3 f7f5
;
c2c3 h7h6 h2h3 g7g5
;
c2c3 h7h6 a2a4 a7a6
;
c2c3 h7h6 a2a4 b7b6
;
c2c3 h7h6 a2a4 c7c6
;
c2c3 h7h6 a2a4 d7d6
;
c2c3 h7h6 a2a4 e7e6
;
c2c3 h7h6 a2a4 f7f6
;
c2c3 h7h6 a2a4 g7g6
;
c2c3 h7h6 a2a4 a7a5
;
c2c3 h7h6 a2a4 b7b5
;
c2c3 h7h6 a2a4 c7c5
;
c2c3 h7h6 a2a4 d7d5
;
c2c3 h7h6 a2a4 e7e5
;
c2c3 h7h6 a2a4 f7f5
;
c2c3 h7h6 a2a4 g7g5
;
c2c3 h7h6 b2b4 a7a6
;
c2c3 h7h6 b2b4 b7b6
;
c2c3 h7h6 b2b4 c7c6
;
c2c3 h7h6 b2b4 d7d6
;
c2c3 h7h6 b2b4 e7e6
;
c2c3 h7h6 b2b4 f7f6
;
c2c3 h7h6 b2b4 g7g6
;
c2c3 h7h6 b2b4 a7a5
;
c2c3 h7h6 b2b4 b7b5
;
c2c3 h7h6 b2b4 c7c5
;
c2c3 h7h6 b2b4 d7d5
;
c2c3 h7h6 b2b4 e7e5
;
c2c3 h7h6 b2b4 f7f5
;
c2c3 h7h6 b2b4 g7g5
;
c2c3 h7h6 d2d4 a7a6
;
c2c3 h7h6 d2d4 b7b6
;
c2c3 h7h6 d2d4 c7c6
;
c2c3 h7h6 d2d4 d7d6
;
c2c3 h7h6 d2d4 e7e6
;
c2c3 h7h6 d2d4 f7f6
;
c2c3 h7h6 d2d4 g7g6
;
c2c3 h7h6 d2d4 a7a5
;
c2c3 h7h6 d2d4 b7b5
;
c2c3 h7h6 d2d4 c7c5
;
c2c3 h7h6 d2d4 d7d5
;
c2c3 h7h6 d2d4 e7e5
;
c2c3 h7h6 d2d4 f7f5
;
c2c3 h7h6 d2d4 g7g5
;
c2c3 h7h6 e2e4 a7a6
;
c2c3 h7h6 e2e4 b7b6
;
c2c3 h7h6 e2e4 c7c6
;
c2c3 h7h6 e2e4 d7d6
;
c2c3 h7h6 e2e4 e7e6
;
c2c3 h7h6 e2e4 f7f6
;
c2c3 h7h6 e2e4 g7g6
;
c2c3 h7h6 e2e4 a7a5
;
c2c3 h7h6 e2e4 b7b5
;
c2c3 h7h6 e2e4 c7c5
;
c2c3 h7h6 e2e4 d7d5
;
c2c3 h7h6 e2e4 e7e5
;
c2c3 h7h6 e2e4 f7f5
;
c2c3 h7h6 e2e4 g7g5
;
c2c3 h7h6 f2f4 a7a6
;
c2c3 h7h6 f2f4 b7b6
;
c2c3 h7h6 f2f4 c7c6
;
c2c3 h7h6 f2f4 d7d6
;
c2c3 h7h6 f2f4 e7e6
;
c2c3 h7h6 f2f4 f7f6
;
c2c3 h7h6 f2f4 g7g6
;
c2c3 h7h6 f2f4 a7a5
;
c2c3 h7h6 f2f4 b7b5
;
c2c3 h7h6 f2f4 c7c5
;
c2c3 h7h6 f2f4 d7d5
;
c2c3 h7h6 f2f4 e7e5
;
c2c3 h7h6 f2f4 f7f5
;
c2c3 h7h6 f2f4 g7g5
;
c2c3 h7h6 g2g4 a7a6
;
c2c3 h7h6 g2g4 b7b6
;
c2c3 h7h6 g2g4 c7c6
;
c2c3 h7h6 g2g4 d7d6
;
c2c3 h7h6 g2g4 e7e6
;
c2c3 h7h6 g2g4 f7f6
;
c2c3 h7h6 g2g4 g7g6
;
c2c3 h7h6 g2g4 a7a5
;
c2c3 h7h6 g2g4 b7b5
;
c2c3 h7h6 g2g4 c7c5
;
c2c3 h7h6 g2g4 d7d5
;
c2c3 h7h6 g2g4 e7e5
;
c2c3 h7h6 g2g4 f7f5
;
c2c3 h7h6 g2g4 g7g5
;
c2c3 h7h6 h2h4 a7a6
;
c2c3 h7h6 h2h4 b7b6
;
c2c3 h7h6 h2h4 c7c6
;
c2c3 h7h6 h2h4 d7d6
;
c2c3 h7h6 h2h4 e7e6
;
c2c3 h7h6 h2h4 f7f6
;
c2c3 h7h6 h2h4 g7g6
;
c2c3 h7h6 h2h4 a7a5
;
c2c3 h7h6 h2h4 b7b5
;
c2c3 h7h6 h2h4 c7c5
;
c2c3 h7h6 h2h4 d7d5
;
c2c3 h7h6 h2h4 e7e5
;
c2c3 h7h6 h2h4 f7f5
;
c2c3 h7h6 h2h4 g7g5
;
c2c3 a7a5 a2a3 b7b6
;
c2c3 a7a5 a2a3 c7c6
;
c2c3 a7a5 a2a3 d7d6
;
c2c3 a7a5 a2a3 e7e6
;
c2c3 a7a5 a2a3 f7f6
;
c2c3 a7a5 a2a3 g7g6
;
c2c3 a7a5 a2a3 h7h6
;
c2c3 a7a5 a2a3 b7b5
;
c2c3 a7a5 a2a3 c7c5
;
c2c3 a7a5 a2a3 d7d5
;
c2c3 a7a5 a2a3 e7e5
;
c2c3 a7a5 a2a3 f7f5
;
c2c3 a7a5 a2a3 g7g5
;
c2c3 a7a5 a2a3 h7h5
;
c2c3 a7a5 b2b3 b7b6
;
c2c3 a7a5 b2b3 c7c6
;
c2c3 a7a5 b2b3 d7d6
;
c2c3 a7a5 b2b3 e7e6
;
c2c3 a7a5 b2b3 f7f6
;
c2c3 a7a5 b2b3 g7g6
;
c2c3 a7a5 b2b3 h7h6
;
c2c3 a7a5 b2b3 b7b5
;
c2c3 a7a5 b2b3 c7c5
;
c2c3 a7a5 b2b3 d7d5
;
c2c3 a7a5 b2b3 e7e5
;
c2c3 a7a5 b2b3 f7f5
;
c2c3 a7a5 b2b3 g7g5
;
c2c3 a7a5 b2b3 h7h5
;
c2c3 a7a5 d2d3 b7b6
;
c2c3 a7a5 d2d3 c7c6
;
c2c3 a7a5 d2d3 d7d6
;
c2c3 a7a5 d2d3 e7e6
;
c2c3 a7a5 d2d3 f7f6
;
c2c3 a7a5 d2d3 g7g6
;
c2c3 a7a5 d2d3 h7h6
;
c2c3 a7a5 d2d3 b7b5
;
c2c3 a7a5 d2d3 c7c5
;
c2c3 a7a5 d2d3 d7d5
;
c2c3 a7a5 d2d3 e7e5
;
c2c3 a7a5 d2d3 f7f5
;
c2c3 a7a5 d2d3 g7g5
;
c2c3 a7a5 d2d3 h7h5
;
c2c3 a7a5 e2e3 b7b6
;
c2c3 a7a5 e2e3 c7c6
;
c2c3 a7a5 e2e3 d7d6
;
c2c3 a7a5 e2e3 e7e6
;
c2c3 a7a5 e2e3 f7f6
;
c2c3 a7a5 e2e3 g7g6
;
c2c3 a7a5 e2e3 h7h6
;
c2c3 a7a5 e2e3 b7b5
;
c2c3 a7a5 e2e3 c7c5
;
c2c3 a7a5 e2e3 d7d5
;
c2c3 a7a5 e2e3 e7e5
;
c2c3 a7a5 e2e3 f7f5
;
c2c3 a7a5 e2e3 g7g5
;
c2c3 a7a5 e2e3 h7h5
;
c2c3 a7a5 f2f3 b7b6
;
c2c3 a7a5 f2f3 c7c6
;
c2c3 a7a5 f2f3 d7d6
;
c2c3 a7a5 f2f3 e7e6
;
c2c3 a7a5 f2f3 f7f6
;
c2c3 a7a5 f2f3 g7g6
;
c2c3 a7a5 f2f3 h7h6
;
c2c3 a7a5 f2f3 b7b5
;
c2c3 a7a5 f2f3 c7c5
;
c2c3 a7a5 f2f3 d7d5
;
c2c3 a7a5 f2f3 e7e5
;
c2c3 a7a5 f2f3 f7f5
;
c2c3 a7a5 f2f3 g7g5
;
c2c3 a7a5 f2f3 h7h5
;
c2c3 a7a5 g2g3 b7b6
;
c2c3 a7a5 g2g3 c7c6
;
c2c3 a7a5 g2g3 d7d6
;
c2c3 a7a5 g2g3 e7e6
;
c2c3 a7a5 g2g3 f7f6
;
c2c3 a7a5 g2g3 g7g6
;
c2c3 a7a5 g2g3 h7h6
;
c2c3 a7a5 g2g3 b7b5
;
c2c3 a7a5 g2g3 c7c5
;
c2c3 a7a5 g2g3 d7d5
;
c2c3 a7a5 g2g3 e7e5
;
c2c3 a7a5 g2g3 f7f5
;
c2c3 a7a5 g2g3 g7g5
;
c2c3 a7a5 g2g3 h7h5
;
c2c3 a7a5 h2h3 b7b6
;
c2c3 a7a5 h2h3 c7c6
;
c2c3 a7a5 h2h3 d7d6
;
c2c3 a7a5 h2h3 e7e6
;
c2c3 a7a5 h2h3 f7f6
;
c2c3 a7a5 h2h3 g7g6
;
c2c3 a7a5 h2h3 h7h6
;
c2c3 a7a5 h2h3 b7b5
;
c2c3 a7a5 h2h3 c7c5
;
c2c3 a7a5 h2h3 d7d5
;
c2c3 a7a5 h2h3 e7e5
;
c2c3 a7a5 h2h3 f7f5
;
c2c3 a7a5 h2h3 g7g5
;
c2c3 a7a5 h2h3 h7h5
;
c2c3 a7a5 a2a4 b7b6
;
c2c3 a7a5 a2a4 c7c6
;
c2c3 a7a5 a2a4 d7d6
;
c2c3 a7a5 a2a4 e7e6
;
c2c3 a7a5 a2a4 f7f6
;
c2c3 a7a5 a2a4 g7g6
;
c2c3 a7a5 a2a4 h7h6
;
c2c3 a7a5 a2a4 b7b5
;
c2c3 a7a5 a2a4 c7c5
;
c2c3 a7a5 a2a4 d7d5
;
c2c3 a7a5 a2a4 e7e5
;
c2c3 a7a5 a2a4 f7f5
;
c2c3 a7a5 a2a4 g7g5
;
c2c3 a7a5 a2a4 h7h5
;
c2c3 a7a5 b2b4 b7b6
;
c2c3 a7a5 b2b4 c7c6
;
c2c3 a7a5 b2b4 d7d6
;
c2c3 a7a5 b2b4 e7e6
;
c2c3 a7a5 b2b4 f7f6
;
c2c3 a7a5 b2b4 g7g6
;
c2c3 a7a5 b2b4 h7h6
;
c2c3 a7a5 b2b4 b7b5
;
c2c3 a7a5 b2b4 c7c5
;
c2c3 a7a5 b2b4 d7d5
;
c2c3 a7a5 b2b4 e7e5
;
c2c3 a7a5 b2b4 f7f5
;
c2c3 a7a5 b2b4 g7g5
;
c2c3 a7a5 b2b4 h7h5
;
c2c3 a7a5 d2d4 b7b6
;
c2c3 a7a5 d2d4 c7c6
;
c2c3 a7a5 d2d4 d7d6
;
c2c3 a7a5 d2d4 e7e6
;
c2c3 a7a5 d2d4 f7f6
;
c2c3 a7a5 d2d4 g7g6
;
c2c3 a7a5 d2d4 h7h6
;
c2c3 a7a5 d2d4 b7b5
;
c2c3 a7a5 d2d4 c7c5
;
c2c3 a7a5 d2d4 d7d5
;
c2c3 a7a5 d2d4 e7e5
;
c2c3 a7a5 d2d4 f7f5
;
c2c3 a7a5 d2d4 g7g5
;
c2c3 a7a5 d2d4 h7h5
;
c2c3 a7a5 e2e4 b7b6
;
c2c3 a7a5 e2e4 c7c6
;
c2c3 a7a5 e2e4 d7d6
;
c2c3 a7a5 e2e4 e7e6
;
c2c3 a7a5 e2e4 f7f6
;
c2c3 a7a5 e2e4 g7g6
;
c2c3 a7a5 e2e4 h7h6
;
c2c3 a7a5 e2e4 b7b5
;
c2c3 a7a5 e2e4 c7c5
;
c2c3 a7a5 e2e4 d7d5
;
c2c3 a7a5 e2e4 e7e5
;
c2c3 a7a5 e2e4 f7f5
;
c2c3 a7a5 e2e4 g7g5
;
c2c3 a7a5 e2e4 h7h5
;
c2c3 a7a5 f2f4 b7b6
;
c2c3 a7a5 f2f4 c7c6
;
c2c3 a7a5 f2f4 d7d6
;
c2c3 a7a5 f2f4 e7e6
;
c2c3 a7a5 f2f4 f7f6
;
c2c3 a7a5 f2f4 g7g6
;
c2c3 a7a5 f2f4 h7h6
;
c2c3 a7a5 f2f4 b7b5
;
c2c3 a7a5 f2f4 c7c5
;
c2c3 a7a5 f2f4 d7d5
;
c2c3 a7a5 f2f4 e7e5
;
c2c3 a7a5 f2f4 f7f5
;
c2c3 a7a5 f2f4 g7g5
;
c2c3 a7a5 f2f4 h7h5
;
c2c3 a7a5 g2g4 b7b6
;
c2c3 a7a5 g2g4 c7c6
;
c2c3 a7a5 g2g4 d7d6
;
c2c3 a7a5 g2g4 e7e6
;
c2c3 a7a5 g2g4 f7f6
;
c2c3 a7a5 g2g4 g7g6
;
c2c3 a7a5 g2g4 h7h6
;
c2c3 a7a5 g2g4 b7b5
;
c2c3 a7a5 g2g4 c7c5
;
c2c3 a7a5 g2g4 d7d5
;
c2c3 a7a5 g2g4 e7e5
;
c2c3 a7a5 g2g4 f7f5
;
c2c3 a7a5 g2g4 g7g5
;
c2c3 a7a5 g2g4 h7h5
;
c2c3 a7a5 h2h4 b7b6
;
c2c3 a7a5 h2h4 c7c6
;
c2c3 a7a5 h2h4 d7d6
;
c2c3 a7a5 h2h4 e7e6
;
c2c3 a7a5 h2h4 f7f6
;
c2c3 a7a5 h2h4 g7g6
;
c2c3 a7a5 h2h4 h7h6
;
c2c3 a7a5 h2h4 b7b5
;
c2c3 a7a5 h2h4 c7c5
;
c2c3 a7a5 h2h4 d7d5
;
c2c3 a7a5 h2h4 e7e5
;
c2c3 a7a5 h2h4 f7f5
;
c2c3 a7a5 h2h4 g7g5
;
c2c3 a7a5 h2h4 h7h5
;
c2c3 b7b5 a2a3 a7a6
;
c2c3 b7b5 a2a3 c7c6
;
c2c3 b7b5 a2a3 d7d6
;
c2c3 b7b5 a2a3 e7e6
;
c2c3 b7b5 a2a3 f7f6
;
c2c3 b7b5 a2a3 g7g6
;
c2c3 b7b5 a2a3 h7h6
;
c2c3 b7b5 a2a3 a7a5
;
c2c3 b7b5 a2a3 c7c5
;
c2c3 b7b5 a2a3 d7d5
;
c2c3 b7b5 a2a3 e7e5
;
c2c3 b7b5 a2a3 f7f5
;
c2c3 b7b5 a2a3 g7g5
;
c2c3 b7b5 a2a3 h7h5
;
c2c3 b7b5 b2b3 a7a6
;
c2c3 b7b5 b2b3 c7c6
;
c2c3 b7b5 b2b3 d7d6
;
c2c3 b7b5 b2b3 e7e6
;
c2c3 b7b5 b2b3 f7f6
;
c2c3 b7b5 b2b3 g7g6
;
c2c3 b7b5 b2b3 h7h6
;
c2c3 b7b5 b2b3 a7a5
;
c2c3 b7b5 b2b3 c7c5
;
c2c3 b7b5 b2b3 d7d5
;
c2c3 b7b5 b2b3 e7e5
;
c2c3 b7b5 b2b3 f7f5
;
c2c3 b7b5 b2b3 g7g5
;
c2c3 b7b5 b2b3 h7h5
;
c2c3 b7b5 d2d3 a7a6
;
c2c3 b7b5 d2d3 c7c6
;
c2c3 b7b5 d2d3 d7d6
;
c2c3 b7b5 d2d3 e7e6
;
c2c3 b7b5 d2d3 f7f6
;
c2c3 b7b5 d2d3 g7g6
;
c2c3 b7b5 d2d3 h7h6
;
c2c3 b7b5 d2d3 a7a5
;
c2c3 b7b5 d2d3 c7c5
;
c2c3 b7b5 d2d3 d7d5
;
c2c3 b7b5 d2d3 e7e5
;
c2c3 b7b5 d2d3 f7f5
;
c2c3 b7b5 d2d3 g7g5
;
c2c3 b7b5 d2d3 h7h5
;
c2c3 b7b5 e2e3 a7a6
;
c2c3 b7b5 e2e3 c7c6
;
c2c3 b7b5 e2e3 d7d6
;
c2c3 b7b5 e2e3 e7e6
;
c2c3 b7b5 e2e3 f7f6
;
c2c3 b7b5 e2e3 g7g6
;
c2c3 b7b5 e2e3 h7h6
;
c2c3 b7b5 e2e3 a7a5
;
c2c3 b7b5 e2e3 c7c5
;
c2c3 b7b5 e2e3 d7d5
;
c2c3 b7b5 e2e3 e7e5
;
c2c3 b7b5 e2e3 f7f5
;
c2c3 b7b5 e2e3 g7g5
;
c2c3 b7b5 e2e3 h7h5
;
c2c3 b7b5 f2f3 a7a6
;
c2c3 b7b5 f2f3 c7c6
;
c2c3 b7b5 f2f3 d7d6
;
c2c3 b7b5 f2f3 e7e6
;
c2c3 b7b5 f2f3 f7f6
;
c2c3 b7b5 f2f3 g7g6
;
c2c3 b7b5 f2f3 h7h6
;
c2c3 b7b5 f2f3 a7a5
;
c2c3 b7b5 f2f3 c7c5
;
c2c3 b7b5 f2f3 d7d5
;
c2c3 b7b5 f2f3 e7e5
;
c2c3 b7b5 f2f3 f7f5
;
c2c3 b7b5 f2f3 g7g5
;
c2c3 b7b5 f2f3 h7h5
;
c2c3 b7b5 g2g3 a7a6
;
c2c3 b7b5 g2g3 c7c6
;
c2c3 b7b5 g2g3 d7d6
;
c2c3 b7b5 g2g3 e7e6
;
c2c3 b7b5 g2g3 f7f6
;
c2c3 b7b5 g2g3 g7g6
;
c2c3 b7b5 g2g3 h7h6
;
c2c3 b7b5 g2g3 a7a5
;
c2c3 b7b5 g2g3 c7c5
;
c2c3 b7b5 g2g3 d7d5
;
c2c3 b7b5 g2g3 e7e5
;
c2c3 b7b5 g2g3 f7f5
;
c2c3 b7b5 g2g3 g7g5
;
c2c3 b7b5 g2g3 h7h5
;
c2c3 b7b5 h2h3 a7a6
;
c2c3 b7b5 h2h3 c7c6
;
c2c3 b7b5 h2h3 d7d6
;
c2c3 b7b5 h2h3 e7e6
;
c2c3 b7b5 h2h3 f7f6
;
c2c3 b7b5 h2h3 g7g6
;
c2c3 b7b5 h2h3 h7h6
;
c2c3 b7b5 h2h3 a7a5
;
c2c3 b7b5 h2h3 c7c5
;
c2c3 b7b5 h2h3 d7d5
;
c2c3 b7b5 h2h3 e7e5
;
c2c3 b7b5 h2h3 f7f5
;
c2c3 b7b5 h2h3 g7g5
;
c2c3 b7b5 h2h3 h7h5
;
c2c3 b7b5 a2a4 a7a6
;
c2c3 b7b5 a2a4 c7c6
;
c2c3 b7b5 a2a4 d7d6
;
c2c3 b7b5 a2a4 e7e6
;
c2c3 b7b5 a2a4 f7f6
;
c2c3 b7b5 a2a4 g7g6
;
c2c3 b7b5 a2a4 h7h6
;
c2c3 b7b5 a2a4 a7a5
;
c2c3 b7b5 a2a4 c7c5
;
c2c3 b7b5 a2a4 d7d5
;
c2c3 b7b5 a2a4 e7e5
;
c2c3 b7b5 a2a4 f7f5
;
c2c3 b7b5 a2a4 g7g5
;
c2c3 b7b5 a2a4 h7h5
;
c2c3 b7b5 b2b4 a7a6
;
c2c3 b7b5 b2b4 c7c6
;
c2c3 b7b5 b2b4 d7d6
;
c2c3 b7b5 b2b4 e7e6
;
c2c3 b7b5 b2b4 f7f6
;
c2c3 b7b5 b2b4 g7g6
;
c2c3 b7b5 b2b4 h7h6
;
c2c3 b7b5 b2b4 a7a5
;
c2c3 b7b5 b2b4 c7c5
;
c2c3 b7b5 b2b4 d7d5
;
c2c3 b7b5 b2b4 e7e5
;
c2c3 b7b5 b2b4 f7f5
;
c2c3 b7b5 b2b4 g7g5
;
c2c3 b7b5 b2b4 h7h5
;
c2c3 b7b5 d2d4 a7a6
;
c2c3 b7b5 d2d4 c7c6
;
c2c3 b7b5 d2d4 d7d6
;
c2c3 b7b5 d2d4 e7e6
;
c2c3 b7b5 d2d4 f7f6
;
c2c3 b7b5 d2d4 g7g6
;
c2c3 b7b5 d2d4 h7h6
;
c2c3 b7b5 d2d4 a7a5
;
c2c3 b7b5 d2d4 c7c5
;
c2c3 b7b5 d2d4 d7d5
;
c2c3 b7b5 d2d4 e7e5
;
c2c3 b7b5 d2d4 f7f5
;
c2c3 b7b5 d2d4 g7g5
;
c2c3 b7b5 d2d4 h7h5
;
c2c3 b7b5 e2e4 a7a6
;
c2c3 b7b5 e2e4 c7c6
;
c2c3 b7b5 e2e4 d7d6
;
c2c3 b7b5 e2e4 e7e6
;
c2c3 b7b5 e2e4 f7f6
;
c2c3 b7b5 e2e4 g7g6
;
c2c3 b7b5 e2e4 h7h6
;
c2c3 b7b5 e2e4 a7a5
;
c2c3 b7b5 e2e4 c7c5
;
c2c3 b7b5 e2e4 d7d5
;
c2c3 b7b5 e2e4 e7e5
;
c2c3 b7b5 e2e4 f7f5
;
c2c3 b7b5 e2e4 g7g5
;
c2c3 b7b5 e2e4 h7h5
;
c2c3 b7b5 f2f4 a7a6
;
c2c3 b7b5 f2f4 c7c6
;
c2c3 b7b5 f2f4 d7d6
;
c2c3 b7b5 f2f4 e7e6
;
c2c3 b7b5 f2f4 f7f6
;
c2c3 b7b5 f2f4 g7g6
;
c2c3 b7b5 f2f4 h7h6
;
c2c3 b7b5 f2f4 a7a5
;
c2c3 b7b5 f2f4 c7c5
;
c2c3 b7b5 f2f4 d7d5
;
c2c3 b7b5 f2f4 e7e5
;
c2c3 b7b5 f2f4 f7f5
;
c2c3 b7b5 f2f4 g7g5
;
c2c3 b7b5 f2f4 h7h5
;
c2c3 b7b5 g2g4 a7a6
;
c2c3 b7b5 g2g4 c7c6
;
c2c3 b7b5 g2g4 d7d6
;
c2c3 b7b5 g2g4 e7e6
;
c2c3 b7b5 g2g4 f7f6
;
c2c3 b7b5 g2g4 g7g6
;
c2c3 b7b5 g2g4 h7h6
;
c2c3 b7b5 g2g4 a7a5
;
c2c3 b7b5 g2g4 c7c5
;
c2c3 b7b5 g2g4 d7d5
;
c2c3 b7b5 g2g4 e7e5
;
c2c3 b7b5 g2g4 f7f5
;
c2c3 b7b5 g2g4 g7g5
;
c2c3 b7b5 g2g4 h7h5
;
c2c3 b7b5 h2h4 a7a6
;
c2c3 b7b5 h2h4 c7c6
;
c2c3 b7b5 h2h4 d7d6
;
c2c3 b7b5 h2h4 e7e6
;
c2c3 b7b5 h2h4 f7f6
;
c2c3 b7b5 h2h4 g7g6
;
c2c3 b7b5 h2h4 h7h6
;
c2c3 b7b5 h2h4 a7a5
;
c2c3 b7b5 h2h4 c7c5
;
c2c3 b7b5 h2h4 d7d5
;
c2c3 b7b5 h2h4 e7e5
;
c2c3 b7b5 h2h4 f7f5
;
c2c3 b7b5 h2h4 g7g5
;
c2c3 b7b5 h2h4 h7h5
;
c2c3 c7c5 a2a3 a7a6
;
c2c3 c7c5 a2a3 b7b6
;
c2c3 c7c5 a2a3 d7d6
;
c2c3 c7c5 a2a3 e7e6
;
c2c3 c7c5 a2a3 f7f6
;
c2c3 c7c5 a2a3 g7g6
;
c2c3 c7c5 a2a3 h7h6
;
c2c3 c7c5 a2a3 a7a5
;
c2c3 c7c5 a2a3 b7b5
;
c2c3 c7c5 a2a3 d7d5
;
c2c3 c7c5 a2a3 e7e5
;
c2c3 c7c5 a2a3 f7f5
;
c2c3 c7c5 a2a3 g7g5
;
c2c3 c7c5 a2a3 h7h5
;
c2c3 c7c5 b2b3 a7a6
;
c2c3 c7c5 b2b3 b7b6
;
c2c3 c7c5 b2b3 d7d6
;
c2c3 c7c5 b2b3 e7e6
;
c2c3 c7c5 b2b3 f7f6
;
c2c3 c7c5 b2b3 g7g6
;
c2c3 c7c5 b2b3 h7h6
;
c2c3 c7c5 b2b3 a7a5
;
c2c3 c7c5 b2b3 b7b5
;
c2c3 c7c5 b2b3 d7d5
;
c2c3 c7c5 b2b3 e7e5
;
c2c3 c7c5 b2b3 f7f5
;
c2c3 c7c5 b2b3 g7g5
;
c2c3 c7c5 b2b3 h7h5
;
c2c3 c7c5 d2d3 a7a6
;
c2c3 c7c5 d2d3 b7b6
;
c2c3 c7c5 d2d3 d7d6
;
c2c3 c7c5 d2d3 e7e6
;
c2c3 c7c5 d2d3 f7f6
;
c2c3 c7c5 d2d3 g7g6
;
c2c3 c7c5 d2d3 h7h6
;
c2c3 c7c5 d2d3 a7a5
;
c2c3 c7c5 d2d3 b7b5
;
c2c3 c7c5 d2d3 d7d5
;
c2c3 c7c5 d2d3 e7e5
;
c2c3 c7c5 d2d3 f7f5
;
c2c3 c7c5 d2d3 g7g5
;
c2c3 c7c5 d2d3 h7h5
;
c2c3 c7c5 e2e3 a7a6
;
c2c3 c7c5 e2e3 b7b6
;
c2c3 c7c5 e2e3 d7d6
;
c2c3 c7c5 e2e3 e7e6
;
c2c3 c7c5 e2e3 f7f6
;
c2c3 c7c5 e2e3 g7g6
;
c2c3 c7c5 e2e3 h7h6
;
c2c3 c7c5 e2e3 a7a5
;
c2c3 c7c5 e2e3 b7b5
;
c2c3 c7c5 e2e3 d7d5
;
c2c3 c7c5 e2e3 e7e5
;
c2c3 c7c5 e2e3 f7f5
;
c2c3 c7c5 e2e3 g7g5
;
c2c3 c7c5 e2e3 h7h5
;
c2c3 c7c5 f2f3 a7a6
;
c2c3 c7c5 f2f3 b7b6
;
c2c3 c7c5 f2f3 d7d6
;
c2c3 c7c5 f2f3 e7e6
;
c2c3 c7c5 f2f3 f7f6
;
c2c3 c7c5 f2f3 g7g6
;
c2c3 c7c5 f2f3 h7h6
;
c2c3 c7c5 f2f3 a7a5
;
c2c3 c7c5 f2f3 b7b5
;
c2c3 c7c5 f2f3 d7d5
;
c2c3 c7c5 f2f3 e7e5
;
c2c3 c7c5 f2f3 f7f5
;
c2c3 c7c5 f2f3 g7g5
;
c2c3 c7c5 f2f3 h7h5
;
c2c3 c7c5 g2g3 a7a6
;
c2c3 c7c5 g2g3 b7b6
;
c2c3 c7c5 g2g3 d7d6
;
c2c3 c7c5 g2g3 e7e6
;
c2c3 c7c5 g2g3 f7f6
;
c2c3 c7c5 g2g3 g7g6
;
c2c3 c7c5 g2g3 h7h6
;
c2c3 c7c5 g2g3 a7a5
;
c2c3 c7c5 g2g3 b7b5
;
c2c3 c7c5 g2g3 d7d5
;
c2c3 c7c5 g2g3 e7e5
;
c2c3 c7c5 g2g3 f7f5
;
c2c3 c7c5 g2g3 g7g5
;
c2c3 c7c5 g2g3 h7h5
;
c2c3 c7c5 h2h3 a7a6
;
c2c3 c7c5 h2h3 b7b6
;
c2c3 c7c5 h2h3 d7d6
;
c2c3 c7c5 h2h3 e7e6
;
c2c3 c7c5 h2h3 f7f6
;
c2c3 c7c5 h2h3 g7g6
;
c2c3 c7c5 h2h3 h7h6
;
c2c3 c7c5 h2h3 a7a5
;
c2c3 c7c5 h2h3 b7b5
;
c2c3 c7c5 h2h3 d7d5
;
c2c3 c7c5 h2h3 e7e5
;
c2c3 c7c5 h2h3 f7f5
;
c2c3 c7c5 h2h3 g7g5
;
c2c3 c7c5 h2h3 h7h5
;
c2c3 c7c5 a2a4 a7a6
;
c2c3 c7c5 a2a4 b7b6
;
c2c3 c7c5 a2a4 d7d6
;
c2c3 c7c5 a2a4 e7e6
;
c2c3 c7c5 a2a4 f7f6
;
c2c3 c7c5 a2a4 g7g6
;
c2c3 c7c5 a2a4 h7h6
;
c2c3 c7c5 a2a4 a7a5
;
c2c3 c7c5 a2a4 b7b5
;
c2c3 c7c5 a2a4 d7d5
;
c2c3 c7c5 a2a4 e7e5
;
c2c3 c7c5 a2a4 f7f5
;
c2c3 c7c5 a2a4 g7g5
;
c2c3 c7c5 a2a4 h7h5
;
c2c3 c7c5 b2b4 a7a6
;
c2c3 c7c5 b2b4 b7b6
;
c2c3 c7c5 b2b4 d7d6
;
c2c3 c7c5 b2b4 e7e6
;
c2c3 c7c5 b2b4 f7f6
;
c2c3 c7c5 b2b4 g7g6
;
c2c3 c7c5 b2b4 h7h6
;
c2c3 c7c5 b2b4 a7a5
;
c2c3 c7c5 b2b4 b7b5
;
c2c3 c7c5 b2b4 d7d5
;
c2c3 c7c5 b2b4 e7e5
;
c2c3 c7c5 b2b4 f7f5
;
c2c3 c7c5 b2b4 g7g5
;
c2c3 c7c5 b2b4 h7h5
;
c2c3 c7c5 d2d4 a7a6
;
c2c3 c7c5 d2d4 b7b6
;
c2c3 c7c5 d2d4 d7d6
;
c2c3 c7c5 d2d4 e7e6
;
c2c3 c7c5 d2d4 f7f6
;
c2c3 c7c5 d2d4 g7g6
;
c2c3 c7c5 d2d4 h7h6
;
c2c3 c7c5 d2d4 a7a5
;
c2c3 c7c5 d2d4 b7b5
;
c2c3 c7c5 d2d4 d7d5
;
c2c3 c7c5 d2d4 e7e5
;
c2c3 c7c5 d2d4 f7f5
;
c2c3 c7c5 d2d4 g7g5
;
c2c3 c7c5 d2d4 h7h5
;
c2c3 c7c5 e2e4 a7a6
;
c2c3 c7c5 e2e4 b7b6
;
c2c3 c7c5 e2e4 d7d6
;
c2c3 c7c5 e2e4 e7e6
;
c2c3 c7c5 e2e4 f7f6
;
c2c3 c7c5 e2e4 g7g6
;
c2c3 c7c5 e2e4 h7h6
;
c2c3 c7c5 e2e4 a7a5
;
c2c3 c7c5 e2e4 b7b5
;
c2c3 c7c5 e2e4 d7d5
;
c2c3 c7c5 e2e4 e7e5
;
c2c3 c7c5 e2e4 f7f5
;
c2c3 c7c5 e2e4 g7g5
;
c2c3 c7c5 e2e4 h7h5
;
c2c3 c7c5 f2f4 a7a6
;
c2c3 c7c5 f2f4 b7b6
;
c2c3 c7c5 f2f4 d7d6
;
c2c3 c7c5 f2f4 e7e6
;
c2c3 c7c5 f2f4 f7f6
;
c2c3 c7c5 f2f4 g7g6
;
c2c3 c7c5 f2f4 h7h6
;
c2c3 c7c5 f2f4 a7a5
;
c2c3 c7c5 f2f4 b7b5
;
c2c3 c7c5 f2f4 d7d5
;
c2c3 c7c5 f2f4 e7e5
;
c2c3 c7c5 f2f4 f7f5
;
c2c3 c7c5 f2f4 g7g5
;
c2c3 c7c5 f2f4 h7h5
;
c2c3 c7c5 g2g4 a7a6
;
c2c3 c7c5 g2g4 b7b6
;
c2c3 c7c5 g2g4 d7d6
;
c2c3 c7c5 g2g4 e7e6
;
c2c3 c7c5 g2g4 f7f6
;
c2c3 c7c5 g2g4 g7g6
;
c2c3 c7c5 g2g4 h7h6
;
c2c3 c7c5 g2g4 a7a5
;
c2c3 c7c5 g2g4 b7b5
;
c2c3 c7c5 g2g4 d7d5
;
c2c3 c7c5 g2g4 e7e5
;
c2c3 c7c5 g2g4 f7f5
;
c2c3 c7c5 g2g4 g7g5
;
c2c3 c7c5 g2g4 h7h5
;
c2c3 c7c5 h2h4 a7a6
;
c2c3 c7c5 h2h4 b7b6
;
c2c3 c7c5 h2h4 d7d6
;
c2c3 c7c5 h2h4 e7e6
;
c2c3 c7c5 h2h4 f7f6
;
c2c3 c7c5 h2h4 g7g6
;
c2c3 c7c5 h2h4 h7h6
;
c2c3 c7c5 h2h4 a7a5
;
c2c3 c7c5 h2h4 b7b5
;
c2c3 c7c5 h2h4 d7d5
;
c2c3 c7c5 h2h4 e7e5
;
c2c3 c7c5 h2h4 f7f5
;
c2c3 c7c5 h2h4 g7g5
;
c2c3 c7c5 h2h4 h7h5
;
c2c3 d7d5 a2a3 a7a6
;
c2c3 d7d5 a2a3 b7b6
;
c2c3 d7d5 a2a3 c7c6
;
c2c3 d7d5 a2a3 e7e6
;
c2c3 d7d5 a2a3 f7f6
;
c2c3 d7d5 a2a3 g7g6
;
c2c3 d7d5 a2a3 h7h6
;
c2c3 d7d5 a2a3 a7a5
;
c2c3 d7d5 a2a3 b7b5
;
c2c3 d7d5 a2a3 c7c5
;
c2c3 d7d5 a2a3 e7e5
;
c2c3 d7d5 a2a3 f7f5
;
c2c3 d7d5 a2a3 g7g5
;
c2c3 d7d5 a2a3 h7h5
;
c2c3 d7d5 b2b3 a7a6
;
c2c3 d7d5 b2b3 b7b6
;
c2c3 d7d5 b2b3 c7c6
;
c2c3 d7d5 b2b3 e7e6
;
c2c3 d7d5 b2b3 f7f6
;
c2c3 d7d5 b2b3 g7g6
;
c2c3 d7d5 b2b3 h7h6
;
c2c3 d7d5 b2b3 a7a5
;
c2c3 d7d5 b2b3 b7b5
;
c2c3 d7d5 b2b3 c7c5
;
c2c3 d7d5 b2b3 e7e5
;
c2c3 d7d5 b2b3 f7f5
;
c2c3 d7d5 b2b3 g7g5
;
c2c3 d7d5 b2b3 h7h5
;
c2c3 d7d5 d2d3 a7a6
;
c2c3 d7d5 d2d3 b7b6
;
c2c3 d7d5 d2d3 c7c6
;
c2c3 d7d5 d2d3 e7e6
;
c2c3 d7d5 d2d3 f7f6
;
c2c3 d7d5 d2d3 g7g6
;
c2c3 d7d5 d2d3 h7h6
;
c2c3 d7d5 d2d3 a7a5
;
c2c3 d7d5 d2d3 b7b5
;
c2c3 d7d5 d2d3 c7c5
;
c2c3 d7d5 d2d3 e7e5
;
c2c3 d7d5 d2d3 f7f5
;
c2c3 d7d5 d2d3 g7g5
;
c2c3 d7d5 d2d3 h7h5
;
c2c3 d7d5 e2e3 a7a6
;
c2c3 d7d5 e2e3 b7b6
;
c2c3 d7d5 e2e3 c7c6
;
c2c3 d7d5 e2e3 e7e6
;
c2c3 d7d5 e2e3 f7f6
;
c2c3 d7d5 e2e3 g7g6
;
c2c3 d7d5 e2e3 h7h6
;
c2c3 d7d5 e2e3 a7a5
;
c2c3 d7d5 e2e3 b7b5
;
c2c3 d7d5 e2e3 c7c5
;
c2c3 d7d5 e2e3 e7e5
;
c2c3 d7d5 e2e3 f7f5
;
c2c3 d7d5 e2e3 g7g5
;
c2c3 d7d5 e2e3 h7h5
;
c2c3 d7d5 f2f3 a7a6
;
c2c3 d7d5 f2f3 b7b6
;
c2c3 d7d5 f2f3 c7c6
;
c2c3 d7d5 f2f3 e7e6
;
c2c3 d7d5 f2f3 f7f6
;
c2c3 d7d5 f2f3 g7g6
;
c2c3 d7d5 f2f3 h7h6
;
c2c3 d7d5 f2f3 a7a5
;
c2c3 d7d5 f2f3 b7b5
;
c2c3 d7d5 f2f3 c7c5
;
c2c3 d7d5 f2f3 e7e5
;
c2c3 d7d5 f2f3 f7f5
;
c2c3 d7d5 f2f3 g7g5
;
c2c3 d7d5 f2f3 h7h5
;
c2c3 d7d5 g2g3 a7a6
;
c2c3 d7d5 g2g3 b7b6
;
c2c3 d7d5 g2g3 c7c6
;
c2c3 d7d5 g2g3 e7e6
;
c2c3 d7d5 g2g3 f7f6
;
c2c3 d7d5 g2g3 g7g6
;
c2c3 d7d5 g2g3 h7h6
;
c2c3 d7d5 g2g3 a7a5
;
c2c3 d7d5 g2g3 b7b5
;
c2c3 d7d5 g2g3 c7c5
;
c2c3 d7d5 g2g3 e7e5
;
c2c3 d7d5 g2g3 f7f5
;
c2c3 d7d5 g2g3 g7g5
;
c2c3 d7d5 g2g3 h7h5
;
c2c3 d7d5 h2h3 a7a6
;
c2c3 d7d5 h2h3 b7b6
;
c2c3 d7d5 h2h3 c7c6
;
c2c3 d7d5 h2h3 e7e6
;
c2c3 d7d5 h2h3 f7f6
;
c2c3 d7d5 h2h3 g7g6
;
c2c3 d7d5 h2h3 h7h6
;
c2c3 d7d5 h2h3 a7a5
;
c2c3 d7d5 h2h3 b7b5
;
c2c3 d7d5 h2h3 c7c5
;
c2c3 d7d5 h2h3 e7e5
;
c2c3 d7d5 h2h3 f7f5
;
c2c3 d7d5 h2h3 g7g5
;
c2c3 d7d5 h2h3 h7h5
;
c2c3 d7d5 a2a4 a7a6
;
c2c3 d7d5 a2a4 b7b6
;
c2c3 d7d5 a2a4 c7c6
;
c2c3 d7d5 a2a4 e7e6
;
c2c3 d7d5 a2a4 f7f6
;
c2c3 d7d5 a2a4 g7g6
;
c2c3 d7d5 a2a4 h7h6
;
c2c3 d7d5 a2a4 a7a5
;
c2c3 d7d5 a2a4 b7b5
;
c2c3 d7d5 a2a4 c7c5
;
c2c3 d7d5 a2a4 e7e5
;
c2c3 d7d5 a2a4 f7f5
;
c2c3 d7d5 a2a4 g7g5
;
c2c3 d7d5 a2a4 h7h5
;
c2c3 d7d5 b2b4 a7a6
;
c2c3 d7d5 b2b4 b7b6
;
c2c3 d7d5 b2b4 c7c6
;
c2c3 d7d5 b2b4 e7e6
;
c2c3 d7d5 b2b4 f7f6
;
c2c3 d7d5 b2b4 g7g6
;
c2c3 d7d5 b2b4 h7h6
;
c2c3 d7d5 b2b4 a7a5
;
c2c3 d7d5 b2b4 b7b5
;
c2c3 d7d5 b2b4 c7c5
;
c2c3 d7d5 b2b4 e7e5
;
c2c3 d7d5 b2b4 f7f5
;
c2c3 d7d5 b2b4 g7g5
;
c2c3 d7d5 b2b4 h7h5
;
c2c3 d7d5 d2d4 a7a6
;
c2c3 d7d5 d2d4 b7b6
;
c2c3 d7d5 d2d4 c7c6
;
c2c3 d7d5 d2d4 e7e6
;
c2c3 d7d5 d2d4 f7f6
;
c2c3 d7d5 d2d4 g7g6
;
c2c3 d7d5 d2d4 h7h6
;
c2c3 d7d5 d2d4 a7a5
;
c2c3 d7d5 d2d4 b7b5
;
c2c3 d7d5 d2d4 c7c5
;
c2c3 d7d5 d2d4 e7e5
;
c2c3 d7d5 d2d4 f7f5
;
c2c3 d7d5 d2d4 g7g5
;
c2c3 d7d5 d2d4 h7h5
;
c2c3 d7d5 e2e4 a7a6
;
c2c3 d7d5 e2e4 b7b6
;
c2c3 d7d5 e2e4 c7c6
;
c2c3 d7d5 e2e4 e7e6
;
c2c3 d7d5 e2e4 f7f6
;
c2c3 d7d5 e2e4 g7g6
;
c2c3 d7d5 e2e4 h7h6
;
c2c3 d7d5 e2e4 a7a5
;
c2c3 d7d5 e2e4 b7b5
;
c2c3 d7d5 e2e4 c7c5
;
c2c3 d7d5 e2e4 e7e5
;
c2c3 d7d5 e2e4 f7f5
;
c2c3 d7d5 e2e4 g7g5
;
c2c3 d7d5 e2e4 h7h5
;
c2c3 d7d5 f2f4 a7a6
;
c2c3 d7d5 f2f4 b7b6
;
c2c3 d7d5 f2f4 c7c6
;
c2c3 d7d5 f2f4 e7e6
;
c2c3 d7d5 f2f4 f7f6
;
c2c3 d7d5 f2f4 g7g6
;
c2c3 d7d5 f2f4 h7h6
;
c2c3 d7d5 f2f4 a7a5
;
c2c3 d7d5 f2f4 b7b5
;
c2c3 d7d5 f2f4 c7c5
;
c2c3 d7d5 f2f4 e7e5
;
c2c3 d7d5 f2f4 f7f5
;
c2c3 d7d5 f2f4 g7g5
;
c2c3 d7d5 f2f4 h7h5
;
c2c3 d7d5 g2g4 a7a6
;
c2c3 d7d5 g2g4 b7b6
;
c2c3 d7d5 g2g4 c7c6
;
c2c3 d7d5 g2g4 e7e6
;
c2c3 d7d5 g2g4 f7f6
;
c2c3 d7d5 g2g4 g7g6
;
c2c3 d7d5 g2g4 h7h6
;
c2c3 d7d5 g2g4 a7a5
;
c2c3 d7d5 g2g4 b7b5
;
c2c3 d7d5 g2g4 c7c5
;
c2c3 d7d5 g2g4 e7e5
;
c2c3 d7d5 g2g4 f7f5
;
c2c3 d7d5 g2g4 g7g5
;
c2c3 d7d5 g2g4 h7h5
;
c2c3 d7d5 h2h4 a7a6
;
c2c3 d7d5 h2h4 b7b6
;
c2c3 d7d5 h2h4 c7c6
;
c2c3 d7d5 h2h4 e7e6
;
c2c3 d7d5 h2h4 f7f6
;
c2c3 d7d5 h2h4 g7g6
;
c2c3 d7d5 h2h4 h7h6
;
c2c3 d7d5 h2h4 a7a5
;
c2c3 d7d5 h2h4 b7b5
;
c2c3 d7d5 h2h4 c7c5
;
c2c3 d7d5 h2h4 e7e5
;
c2c3 d7d5 h2h4 f7f5
;
c2c3 d7d5 h2h4 g7g5
;
c2c3 d7d5 h2h4 h7h5
;
c2c3 e7e5 a2a3 a7a6
;
c2c3 e7e5 a2a3 b7b6
;
c2c3 e7e5 a2a3 c7c6
;
c2c3 e7e5 a2a3 d7d6
;
c2c3 e7e5 a2a3 f7f6
;
c2c3 e7e5 a2a3 g7g6
;
c2c3 e7e5 a2a3 h7h6
;
c2c3 e7e5 a2a3 a7a5
;
c2c3 e7e5 a2a3 b7b5
;
c2c3 e7e5 a2a3 c7c5
;
c2c3 e7e5 a2a3 d7d5
;
c2c3 e7e5 a2a3 f7f5
;
c2c3 e7e5 a2a3 g7g5
;
c2c3 e7e5 a2a3 h7h5
;
c2c3 e7e5 b2b3 a7a6
;
c2c3 e7e5 b2b3 b7b6
;
c2c3 e7e5 b2b3 c7c6
;
c2c3 e7e5 b2b3 d7d6
;
c2c3 e7e5 b2b3 f7f6
;
c2c3 e7e5 b2b3 g7g6
;
c2c3 e7e5 b2b3 h7h6
;
c2c3 e7e5 b2b3 a7a5
;
c2c3 e7e5 b2b3 b7b5
;
c2c3 e7e5 b2b3 c7c5
;
c2c3 e7e5 b2b3 d7d5
;
c2c3 e7e5 b2b3 f7f5
;
c2c3 e7e5 b2b3 g7g5
;
c2c3 e7e5 b2b3 h7h5
;
c2c3 e7e5 d2d3 a7a6
;
c2c3 e7e5 d2d3 b7b6
;
c2c3 e7e5 d2d3 c7c6
;
c2c3 e7e5 d2d3 d7d6
;
c2c3 e7e5 d2d3 f7f6
;
c2c3 e7e5 d2d3 g7g6
;
c2c3 e7e5 d2d3 h7h6
;
c2c3 e7e5 d2d3 a7a5
;
c2c3 e7e5 d2d3 b7b5
;
c2c3 e7e5 d2d3 c7c5
;
c2c3 e7e5 d2d3 d7d5
;
c2c3 e7e5 d2d3 f7f5
;
c2c3 e7e5 d2d3 g7g5
;
c2c3 e7e5 d2d3 h7h5
;
c2c3 e7e5 e2e3 a7a6
;
c2c3 e7e5 e2e3 b7b6
;
c2c3 e7e5 e2e3 c7c6
;
c2c3 e7e5 e2e3 d7d6
;
c2c3 e7e5 e2e3 f7f6
;
c2c3 e7e5 e2e3 g7g6
;
c2c3 e7e5 e2e3 h7h6
;
c2c3 e7e5 e2e3 a7a5
;
c2c3 e7e5 e2e3 b7b5
;
c2c3 e7e5 e2e3 c7c5
;
c2c3 e7e5 e2e3 d7d5
;
c2c3 e7e5 e2e3 f7f5
;
c2c3 e7e5 e2e3 g7g5
;
c2c3 e7e5 e2e3 h7h5
;
c2c3 e7e5 f2f3 a7a6
;
c2c3 e7e5 f2f3 b7b6
;
c2c3 e7e5 f2f3 c7c6
;
c2c3 e7e5 f2f3 d7d6
;
c2c3 e7e5 f2f3 f7f6
;
c2c3 e7e5 f2f3 g7g6
;
c2c3 e7e5 f2f3 h7h6
;
c2c3 e7e5 f2f3 a7a5
;
c2c3 e7e5 f2f3 b7b5
;
c2c3 e7e5 f2f3 c7c5
;
c2c3 e7e5 f2f3 d7d5
;
c2c3 e7e5 f2f3 f7f5
;
c2c3 e7e5 f2f3 g7g5
;
c2c3 e7e5 f2f3 h7h5
;
c2c3 e7e5 g2g3 a7a6
;
c2c3 e7e5 g2g3 b7b6
;
c2c3 e7e5 g2g3 c7c6
;
c2c3 e7e5 g2g3 d7d6
;
c2c3 e7e5 g2g3 f7f6
;
c2c3 e7e5 g2g3 g7g6
;
c2c3 e7e5 g2g3 h7h6
;
c2c3 e7e5 g2g3 a7a5
;
c2c3 e7e5 g2g3 b7b5
;
c2c3 e7e5 g2g3 c7c5
;
c2c3 e7e5 g2g3 d7d5
;
c2c3 e7e5 g2g3 f7f5
;
c2c3 e7e5 g2g3 g7g5
;
c2c3 e7e5 g2g3 h7h5
;
c2c3 e7e5 h2h3 a7a6
;
c2c3 e7e5 h2h3 b7b6
;
c2c3 e7e5 h2h3 c7c6
;
c2c3 e7e5 h2h3 d7d6
;
c2c3 e7e5 h2h3 f7f6
;
c2c3 e7e5 h2h3 g7g6
;
c2c3 e7e5 h2h3 h7h6
;
c2c3 e7e5 h2h3 a7a5
;
c2c3 e7e5 h2h3 b7b5
;
c2c3 e7e5 h2h3 c7c5
;
c2c3 e7e5 h2h3 d7d5
;
c2c3 e7e5 h2h3 f7f5
;
c2c3 e7e5 h2h3 g7g5
;
c2c3 e7e5 h2h3 h7h5
;
c2c3 e7e5 a2a4 a7a6
;
c2c3 e7e5 a2a4 b7b6
;
c2c3 e7e5 a2a4 c7c6
;
c2c3 e7e5 a2a4 d7d6
;
c2c3 e7e5 a2a4 f7f6
;
c2c3 e7e5 a2a4 g7g6
;
c2c3 e7e5 a2a4 h7h6
;
c2c3 e7e5 a2a4 a7a5
;
c2c3 e7e5 a2a4 b7b5
;
c2c3 e7e5 a2a4 c7c5
;
c2c3 e7e5 a2a4 d7d5
;
c2c3 e7e5 a2a4 f7f5
;
c2c3 e7e5 a2a4 g7g5
;
c2c3 e7e5 a2a4 h7h5
;
c2c3 e7e5 b2b4 a7a6
;
c2c3 e7e5 b2b4 b7b6
;
c2c3 e7e5 b2b4 c7c6
;
c2c3 e7e5 b2b4 d7d6
;
c2c3 e7e5 b2b4 f7f6
;
c2c3 e7e5 b2b4 g7g6
;
c2c3 e7e5 b2b4 h7h6
;
c2c3 e7e5 b2b4 a7a5
;
c2c3 e7e5 b2b4 b7b5
;
c2c3 e7e5 b2b4 c7c5
;
c2c3 e7e5 b2b4 d7d5
;
c2c3 e7e5 b2b4 f7f5
;
c2c3 e7e5 b2b4 g7g5
;
c2c3 e7e5 b2b4 h7h5
;
c2c3 e7e5 d2d4 a7a6
;
c2c3 e7e5 d2d4 b7b6
;
c2c3 e7e5 d2d4 c7c6
;
c2c3 e7e5 d2d4 d7d6
;
c2c3 e7e5 d2d4 f7f6
;
c2c3 e7e5 d2d4 g7g6
;
c2c3 e7e5 d2d4 h7h6
;
c2c3 e7e5 d2d4 a7a5
;
c2c3 e7e5 d2d4 b7b5
;
c2c3 e7e5 d2d4 c7c5
;
c2c3 e7e5 d2d4 d7d5
;
c2c3 e7e5 d2d4 f7f5
;
c2c3 e7e5 d2d4 g7g5
;
c2c3 e7e5 d2d4 h7h5
;
c2c3 e7e5 e2e4 a7a6
;
c2c3 e7e5 e2e4 b7b6
;
c2c3 e7e5 e2e4 c7c6
;
c2c3 e7e5 e2e4 d7d6
;
c2c3 e7e5 e2e4 f7f6
;
c2c3 e7e5 e2e4 g7g6
;
c2c3 e7e5 e2e4 h7h6
;
c2c3 e7e5 e2e4 a7a5
;
c2c3 e7e5 e2e4 b7b5
;
c2c3 e7e5 e2e4 c7c5
;
c2c3 e7e5 e2e4 d7d5
;
c2c3 e7e5 e2e4 f7f5
;
c2c3 e7e5 e2e4 g7g5
;
c2c3 e7e5 e2e4 h7h5
;
c2c3 e7e5 f2f4 a7a6
;
c2c3 e7e5 f2f4 b7b6
;
c2c3 e7e5 f2f4 c7c6
;
c2c3 e7e5 f2f4 d7d6
;
c2c3 e7e5 f2f4 f7f6
;
c2c3 e7e5 f2f4 g7g6
;
c2c3 e7e5 f2f4 h7h6
;
c2c3 e7e5 f2f4 a7a5
;
c2c3 e7e5 f2f4 b7b5
;
c2c3 e7e5 f2f4 c7c5
;
c2c3 e7e5 f2f4 d7d5
;
c2c3 e7e5 f2f4 f7f5
;
c2c3 e7e5 f2f4 g7g5
;
c2c3 e7e5 f2f4 h7h5
;
c2c3 e7e5 g2g4 a7a6
;
c2c3 e7e5 g2g4 b7b6
;
c2c3 e7e5 g2g4 c7c6
;
c2c3 e7e5 g2g4 d7d6
;
c2c3 e7e5 g2g4 f7f6
;
c2c3 e7e5 g2g4 g7g6
;
c2c3 e7e5 g2g4 h7h6
;
c2c3 e7e5 g2g4 a7a5
;
c2c3 e7e5 g2g4 b7b5
;
c2c3 e7e5 g2g4 c7c5
;
c2c3 e7e5 g2g4 d7d5
;
c2c3 e7e5 g2g4 f7f5
;
c2c3 e7e5 g2g4 g7g5
;
c2c3 e7e5 g2g4 h7h5
;
c2c3 e7e5 h2h4 a7a6
;
c2c3 e7e5 h2h4 b7b6
;
c2c3 e7e5 h2h4 c7c6
;
c2c3 e7e5 h2h4 d7d6
;
c2c3 e7e5 h2h4 f7f6
;
c2c3 e7e5 h2h4 g7g6
;
c2c3 e7e5 h2h4 h7h6
;
c2c3 e7e5 h2h4 a7a5
;
c2c3 e7e5 h2h4 b7b5
;
c2c3 e7e5 h2h4 c7c5
;
c2c3 e7e5 h2h4 d7d5
;
c2c3 e7e5 h2h4 f7f5
;
c2c3 e7e5 h2h4 g7g5
;
c2c3 e7e5 h2h4 h7h5
;
c2c3 f7f5 a2a3 a7a6
;
c2c3 f7f5 a2a3 b7b6
;
c2c3 f7f5 a2a3 c7c6
;
c2c3 f7f5 a2a3 d7d6
;
c2c3 f7f5 a2a3 e7e6
;
c2c3 f7f5 a2a3 g7g6
;
c2c3 f7f5 a2a3 h7h6
;
c2c3 f7f5 a2a3 a7a5
;
c2c3 f7f5 a2a3 b7b5
;
c2c3 f7f5 a2a3 c7c5
;
c2c3 f7f5 a2a3 d7d5
;
c2c3 f7f5 a2a3 e7e5
;
c2c3 f7f5 a2a3 g7g5
;
c2c3 f7f5 a2a3 h7h5
;
c2c3 f7f5 b2b3 a7a6
;
c2c3 f7f5 b2b3 b7b6
;
c2c3 f7f5 b2b3 c7c6
;
c2c3 f7f5 b2b3 d7d6
;
c2c3 f7f5 b2b3 e7e6
;
c2c3 f7f5 b2b3 g7g6
;
c2c3 f7f5 b2b3 h7h6
;
c2c3 f7f5 b2b3 a7a5
;
c2c3 f7f5 b2b3 b7b5
;
c2c3 f7f5 b2b3 c7c5
;
c2c3 f7f5 b2b3 d7d5
;
c2c3 f7f5 b2b3 e7e5
;
c2c3 f7f5 b2b3 g7g5
;
c2c3 f7f5 b2b3 h7h5
;
c2c3 f7f5 d2d3 a7a6
;
c2c3 f7f5 d2d3 b7b6
;
c2c3 f7f5 d2d3 c7c6
;
c2c3 f7f5 d2d3 d7d6
;
c2c3 f7f5 d2d3 e7e6
;
c2c3 f7f5 d2d3 g7g6
;
c2c3 f7f5 d2d3 h7h6
;
c2c3 f7f5 d2d3 a7a5
;
c2c3 f7f5 d2d3 b7b5
;
c2c3 f7f5 d2d3 c7c5
;
c2c3 f7f5 d2d3 d7d5
;
c2c3 f7f5 d2d3 e7e5
;
c2c3 f7f5 d2d3 g7g5
;
c2c3 f7f5 d2d3 h7h5
;
c2c3 f7f5 e2e3 a7a6
;
c2c3 f7f5 e2e3 b7b6
;
c2c3 f7f5 e2e3 c7c6
;
c2c3 f7f5 e2e3 d7d6
;
c2c3 f7f5 e2e3 e7e6
;
c2c3 f7f5 e2e3 g7g6
;
c2c3 f7f5 e2e3 h7h6
;
c2c3 f7f5 e2e3 a7a5
;
c2c3 f7f5 e2e3 b7b5
;
c2c3 f7f5 e2e3 c7c5
;
c2c3 f7f5 e2e3 d7d5
;
c2c3 f7f5 e2e3 e7e5
;
c2c3 f7f5 e2e3 g7g5
;
c2c3 f7f5 e2e3 h7h5
;
c2c3 f7f5 f2f3 a7a6
;
c2c3 f7f5 f2f3 b7b6
;
c2c3 f7f5 f2f3 c7c6
;
c2c3 f7f5 f2f3 d7d6
;
c2c3 f7f5 f2f3 e7e6
;
c2c3 f7f5 f2f3 g7g6
;
c2c3 f7f5 f2f3 h7h6
;
c2c3 f7f5 f2f3 a7a5
;
c2c3 f7f5 f2f3 b7b5
;
c2c3 f7f5 f2f3 c7c5
;
c2c3 f7f5 f2f3 d7d5
;
c2c3 f7f5 f2f3 e7e5
;
c2c3 f7f5 f2f3 g7g5
;
c2c3 f7f5 f2f3 h7h5
;
c2c3 f7f5 g2g3 a7a6
;
c2c3 f7f5 g2g3 b7b6
;
c2c3 f7f5 g2g3 c7c6
;
c2c3 f7f5 g2g3 d7d6
;
c2c3 f7f5 g2g3 e7e6
;
c2c3 f7f5 g2g3 g7g6
;
c2c3 f7f5 g2g3 h7h6
;
c2c3 f7f5 g2g3 a7a5
;
c2c3 f7f5 g2g3 b7b5
;
c2c3 f7f5 g2g3 c7c5
;
c2c3 f7f5 g2g3 d7d5
;
c2c3 f7f5 g2g3 e7e5
;
c2c3 f7f5 g2g3 g7g5
;
c2c3 f7f5 g2g3 h7h5
;
c2c3 f7f5 h2h3 a7a6
;
c2c3 f7f5 h2h3 b7b6
;
c2c3 f7f5 h2h3 c7c6
;
c2c3 f7f5 h2h3 d7d6
;
c2c3 f7f5 h2h3 e7e6
;
c2c3 f7f5 h2h3 g7g6
;
c2c3 f7f5 h2h3 h7h6
;
c2c3 f7f5 h2h3 a7a5
;
c2c3 f7f5 h2h3 b7b5
;
c2c3 f7f5 h2h3 c7c5
;
c2c3 f7f5 h2h3 d7d5
;
c2c3 f7f5 h2h3 e7e5
;
c2c3 f7f5 h2h3 g7g5
;
c2c3 f7f5 h2h3 h7h5
;
c2c3 f7f5 a2a4 a7a6
;
c2c3 f7f5 a2a4 b7b6
;
c2c3 f7f5 a2a4 c7c6
;
c2c3 f7f5 a2a4 d7d6
;
c2c3 f7f5 a2a4 e7e6
;
c2c3 f7f5 a2a4 g7g6
;
c2c3 f7f5 a2a4 h7h6
;
c2c3 f7f5 a2a4 a7a5
;
c2c3 f7f5 a2a4 b7b5
;
c2c3 f7f5 a2a4 c7c5
;
c2c3 f7f5 a2a4 d7d5
;
c2c3 f7f5 a2a4 e7e5
;
c2c3 f7f5 a2a4 g7g5
;
c2c3 f7f5 a2a4 h7h5
;
c2c3 f7f5 b2b4 a7a6
;
c2c3 f7f5 b2b4 b7b6
;
c2c3 f7f5 b2b4 c7c6
;
c2c3 f7f5 b2b4 d7d6
;
c2c3 f7f5 b2b4 e7e6
;
c2c3 f7f5 b2b4 g7g6
;
c2c3 f7f5 b2b4 h7h6
;
c2c3 f7f5 b2b4 a7a5
;
c2c3 f7f5 b2b4 b7b5
;
c2c3 f7f5 b2b4 c7c5
;
c2c3 f7f5 b2b4 d7d5
;
c2c3 f7f5 b2b4 e7e5
;
c2c3 f7f5 b2b4 g7g5
;
c2c3 f7f5 b2b4 h7h5
;
c2c3 f7f5 d2d4 a7a6
;
c2c3 f7f5 d2d4 b7b6
;
c2c3 f7f5 d2d4 c7c6
;
c2c3 f7f5 d2d4 d7d6
;
c2c3 f7f5 d2d4 e7e6
;
c2c3 f7f5 d2d4 g7g6
;
c2c3 f7f5 d2d4 h7h6
;
c2c3 f7f5 d2d4 a7a5
;
c2c3 f7f5 d2d4 b7b5
;
c2c3 f7f5 d2d4 c7c5
;
c2c3 f7f5 d2d4 d7d5
;
c2c3 f7f5 d2d4 e7e5
;
c2c3 f7f5 d2d4 g7g5
;
c2c3 f7f5 d2d4 h7h5
;
c2c3 f7f5 e2e4 a7a6
;
c2c3 f7f5 e2e4 b7b6
;
c2c3 f7f5 e2e4 c7c6
;
c2c3 f7f5 e2e4 d7d6
;
c2c3 f7f5 e2e4 e7e6
;
c2c3 f7f5 e2e4 g7g6
;
c2c3 f7f5 e2e4 h7h6
;
c2c3 f7f5 e2e4 a7a5
;
c2c3 f7f5 e2e4 b7b5
;
c2c3 f7f5 e2e4 c7c5
;
c2c3 f7f5 e2e4 d7d5
;
c2c3 f7f5 e2e4 e7e5
;
c2c3 f7f5 e2e4 g7g5
;
c2c3 f7f5 e2e4 h7h5
;
c2c3 f7f5 f2f4 a7a6
;
c2c3 f7f5 f2f4 b7b6
;
c2c3 f7f5 f2f4 c7c6
;
c2c3 f7f5 f2f4 d7d6
;
c2c3 f7f5 f2f4 e7e6
;
c2c3 f7f5 f2f4 g7g6
;
c2c3 f7f5 f2f4 h7h6
;
c2c3 f7f5 f2f4 a7a5
;
c2c3 f7f5 f2f4 b7b5
;
c2c3 f7f5 f2f4 c7c5
;
c2c3 f7f5 f2f4 d7d5
;
c2c3 f7f5 f2f4 e7e5
;
c2c3 f7f5 f2f4 g7g5
;
c2c3 f7f5 f2f4 h7h5
;
c2c3 f7f5 g2g4 a7a6
;
c2c3 f7f5 g2g4 b7b6
;
c2c3 f7f5 g2g4 c7c6
;
c2c3 f7f5 g2g4 d7d6
;
c2c3 f7f5 g2g4 e7e6
;
c2c3 f7f5 g2g4 g7g6
;
c2c3 f7f5 g2g4 h7h6
;
c2c3 f7f5 g2g4 a7a5
;
c2c3 f7f5 g2g4 b7b5
;
c2c3 f7f5 g2g4 c7c5
;
c2c3 f7f5 g2g4 d7d5
;
c2c3 f7f5 g2g4 e7e5
;
c2c3 f7f5 g2g4 g7g5
;
c2c3 f7f5 g2g4 h7h5
;
c2c3 f7f5 h2h4 a7a6
;
c2c3 f7f5 h2h4 b7b6
;
c2c3 f7f5 h2h4 c7c6
;
c2c3 f7f5 h2h4 d7d6
;
c2c3 f7f5 h2h4 e7e6
;
c2c3 f7f5 h2h4 g7g6
;
c2c3 f7f5 h2h4 h7h6
;
c2c3 f7f5 h2h4 a7a5
;
c2c3 f7f5 h2h4 b7b5
;
c2c3 f7f5 h2h4 c7c5
;
c2c3 f7f5 h2h4 d7d5
;
c2c3 f7f5 h2h4 e7e5
;
c2c3 f7f5 h2h4 g7g5
;
c2c3 f7f5 h2h4 h7h5
;
c2c3 g7g5 a2a3 a7a6
;
c2c3 g7g5 a2a3 b7b6
;
c2c3 g7g5 a2a3 c7c6
;
c2c3 g7g5 a2a3 d7d6
;
c2c3 g7g5 a2a3 e7e6
;
c2c3 g7g5 a2a3 f7f6
;
c2c3 g7g5 a2a3 h7h6
;
c2c3 g7g5 a2a3 a7a5
;
c2c3 g7g5 a2a3 b7b5
;
c2c3 g7g5 a2a3 c7c5
;
c2c3 g7g5 a2a3 d7d5
;
c2c3 g7g5 a2a3 e7e5
;
c2c3 g7g5 a2a3 f7f5
;
c2c3 g7g5 a2a3 h7h5
;
c2c3 g7g5 b2b3 a7a6
;
c2c3 g7g5 b2b3 b7b6
;
c2c3 g7g5 b2b3 c7c6
;
c2c3 g7g5 b2b3 d7d6
;
c2c3 g7g5 b2b3 e7e6
;
c2c3 g7g5 b2b3 f7f6
;
c2c3 g7g5 b2b3 h7h6
;
c2c3 g7g5 b2b3 a7a5
;
c2c3 g7g5 b2b3 b7b5
;
c2c3 g7g5 b2b3 c7c5
;
c2c3 g7g5 b2b3 d7d5
;
c2c3 g7g5 b2b3 e7e5
;
c2c3 g7g5 b2b3 f7f5
;
c2c3 g7g5 b2b3 h7h5
;
c2c3 g7g5 d2d3 a7a6
;
c2c3 g7g5 d2d3 b7b6
;
c2c3 g7g5 d2d3 c7c6
;
c2c3 g7g5 d2d3 d7d6
;
c2c3 g7g5 d2d3 e7e6
;
c2c3 g7g5 d2d3 f7f6
;
c2c3 g7g5 d2d3 h7h6
;
c2c3 g7g5 d2d3 a7a5
;
c2c3 g7g5 d2d3 b7b5
;
c2c3 g7g5 d2d3 c7c5
;
c2c3 g7g5 d2d3 d7d5
;
c2c3 g7g5 d2d3 e7e5
;
c2c3 g7g5 d2d3 f7f5
;
c2c3 g7g5 d2d3 h7h5
;
c2c3 g7g5 e2e3 a7a6
;
c2c3 g7g5 e2e3 b7b6
;
c2c3 g7g5 e2e3 c7c6
;
c2c3 g7g5 e2e3 d7d6
;
c2c3 g7g5 e2e3 e7e6
;
c2c3 g7g5 e2e3 f7f6
;
c2c3 g7g5 e2e3 h7h6
;
c2c3 g7g5 e2e3 a7a5
;
c2c3 g7g5 e2e3 b7b5
;
c2c3 g7g5 e2e3 c7c5
;
c2c3 g7g5 e2e3 d7d5
;
c2c3 g7g5 e2e3 e7e5
;
c2c3 g7g5 e2e3 f7f5
;
c2c3 g7g5 e2e3 h7h5
;
c2c3 g7g5 f2f3 a7a6
;
c2c3 g7g5 f2f3 b7b6
;
c2c3 g7g5 f2f3 c7c6
;
c2c3 g7g5 f2f3 d7d6
;
c2c3 g7g5 f2f3 e7e6
;
c2c3 g7g5 f2f3 f7f6
;
c2c3 g7g5 f2f3 h7h6
;
c2c3 g7g5 f2f3 a7a5
;
c2c3 g7g5 f2f3 b7b5
;
c2c3 g7g5 f2f3 c7c5
;
c2c3 g7g5 f2f3 d7d5
;
c2c3 g7g5 f2f3 e7e5
;
c2c3 g7g5 f2f3 f7f5
;
c2c3 g7g5 f2f3 h7h5
;
c2c3 g7g5 g2g3 a7a6
;
c2c3 g7g5 g2g3 b7b6
;
c2c3 g7g5 g2g3 c7c6
;
c2c3 g7g5 g2g3 d7d6
;
c2c3 g7g5 g2g3 e7e6
;
c2c3 g7g5 g2g3 f7f6
;
c2c3 g7g5 g2g3 h7h6
;
c2c3 g7g5 g2g3 a7a5
;
c2c3 g7g5 g2g3 b7b5
;
c2c3 g7g5 g2g3 c7c5
;
c2c3 g7g5 g2g3 d7d5
;
c2c3 g7g5 g2g3 e7e5
;
c2c3 g7g5 g2g3 f7f5
;
c2c3 g7g5 g2g3 h7h5
;
c2c3 g7g5 h2h3 a7a6
;
c2c3 g7g5 h2h3 b7b6
;
c2c3 g7g5 h2h3 c7c6
;
c2c3 g7g5 h2h3 d7d6
;
c2c3 g7g5 h2h3 e7e6
;
c2c3 g7g5 h2h3 f7f6
;
c2c3 g7g5 h2h3 h7h6
;
c2c3 g7g5 h2h3 a7a5
;
c2c3 g7g5 h2h3 b7b5
;
c2c3 g7g5 h2h3 c7c5
;
c2c3 g7g5 h2h3 d7d5
;
c2c3 g7g5 h2h3 e7e5
;
c2c3 g7g5 h2h3 f7f5
;
c2c3 g7g5 h2h3 h7h5
;
c2c3 g7g5 a2a4 a7a6
;
c2c3 g7g5 a2a4 b7b6
;
c2c3 g7g5 a2a4 c7c6
;
c2c3 g7g5 a2a4 d7d6
;
c2c3 g7g5 a2a4 e7e6
;
c2c3 g7g5 a2a4 f7f6
;
c2c3 g7g5 a2a4 h7h6
;
c2c3 g7g5 a2a4 a7a5
;
c2c3 g7g5 a2a4 b7b5
;
c2c3 g7g5 a2a4 c7c5
;
c2c3 g7g5 a2a4 d7d5
;
c2c3 g7g5 a2a4 e7e5
;
c2c3 g7g5 a2a4 f7f5
;
c2c3 g7g5 a2a4 h7h5
;
c2c3 g7g5 b2b4 a7a6
;
c2c3 g7g5 b2b4 b7b6
;
c2c3 g7g5 b2b4 c7c6
;
c2c3 g7g5 b2b4 d7d6
;
c2c3 g7g5 b2b4 e7e6
;
c2c3 g7g5 b2b4 f7f6
;
c2c3 g7g5 b2b4 h7h6
;
c2c3 g7g5 b2b4 a7a5
;
c2c3 g7g5 b2b4 b7b5
;
c2c3 g7g5 b2b4 c7c5
;
c2c3 g7g5 b2b4 d7d5
;
c2c3 g7g5 b2b4 e7e5
;
c2c3 g7g5 b2b4 f7f5
;
c2c3 g7g5 b2b4 h7h5
;
c2c3 g7g5 d2d4 a7a6
;
c2c3 g7g5 d2d4 b7b6
;
c2c3 g7g5 d2d4 c7c6
;
c2c3 g7g5 d2d4 d7d6
;
c2c3 g7g5 d2d4 e7e6
;
c2c3 g7g5 d2d4 f7f6
;
c2c3 g7g5 d2d4 h7h6
;
c2c3 g7g5 d2d4 a7a5
;
c2c3 g7g5 d2d4 b7b5
;
c2c3 g7g5 d2d4 c7c5
;
c2c3 g7g5 d2d4 d7d5
;
c2c3 g7g5 d2d4 e7e5
;
c2c3 g7g5 d2d4 f7f5
;
c2c3 g7g5 d2d4 h7h5
;
c2c3 g7g5 e2e4 a7a6
;
c2c3 g7g5 e2e4 b7b6
;
c2c3 g7g5 e2e4 c7c6
;
c2c3 g7g5 e2e4 d7d6
;
c2c3 g7g5 e2e4 e7e6
;
c2c3 g7g5 e2e4 f7f6
;
c2c3 g7g5 e2e4 h7h6
;
c2c3 g7g5 e2e4 a7a5
;
c2c3 g7g5 e2e4 b7b5
;
c2c3 g7g5 e2e4 c7c5
;
c2c3 g7g5 e2e4 d7d5
;
c2c3 g7g5 e2e4 e7e5
;
c2c3 g7g5 e2e4 f7f5
;
c2c3 g7g5 e2e4 h7h5
;
c2c3 g7g5 f2f4 a7a6
;
c2c3 g7g5 f2f4 b7b6
;
c2c3 g7g5 f2f4 c7c6
;
c2c3 g7g5 f2f4 d7d6
;
c2c3 g7g5 f2f4 e7e6
;
c2c3 g7g5 f2f4 f7f6
;
c2c3 g7g5 f2f4 h7h6
;
c2c3 g7g5 f2f4 a7a5
;
c2c3 g7g5 f2f4 b7b5
;
c2c3 g7g5 f2f4 c7c5
;
c2c3 g7g5 f2f4 d7d5
;
c2c3 g7g5 f2f4 e7e5
;
c2c3 g7g5 f2f4 f7f5
;
c2c3 g7g5 f2f4 h7h5
;
c2c3 g7g5 g2g4 a7a6
;
c2c3 g7g5 g2g4 b7b6
;
c2c3 g7g5 g2g4 c7c6
;
c2c3 g7g5 g2g4 d7d6
;
c2c3 g7g5 g2g4 e7e6
;
c2c3 g7g5 g2g4 f7f6
;
c2c3 g7g5 g2g4 h7h6
;
c2c3 g7g5 g2g4 a7a5
;
c2c3 g7g5 g2g4 b7b5
;
c2c3 g7g5 g2g4 c7c5
;
c2c3 g7g5 g2g4 d7d5
;
c2c3 g7g5 g2g4 e7e5
;
c2c3 g7g5 g2g4 f7f5
;
c2c3 g7g5 g2g4 h7h5
;
c2c3 g7g5 h2h4 a7a6
;
c2c3 g7g5 h2h4 b7b6
;
c2c3 g7g5 h2h4 c7c6
;
c2c3 g7g5 h2h4 d7d6
;
c2c3 g7g5 h2h4 e7e6
;
c2c3 g7g5 h2h4 f7f6
;
c2c3 g7g5 h2h4 h7h6
;
c2c3 g7g5 h2h4 a7a5
;
c2c3 g7g5 h2h4 b7b5
;
c2c3 g7g5 h2h4 c7c5
;
c2c3 g7g5 h2h4 d7d5
;
c2c3 g7g5 h2h4 e7e5
;
c2c3 g7g5 h2h4 f7f5
;
c2c3 g7g5 h2h4 h7h5
;
c2c3 h7h5 a2a3 a7a6
;
c2c3 h7h5 a2a3 b7b6
;
c2c3 h7h5 a2a3 c7c6
;
c2c3 h7h5 a2a3 d7d6
;
c2c3 h7h5 a2a3 e7e6
;
c2c3 h7h5 a2a3 f7f6
;
c2c3 h7h5 a2a3 g7g6
;
c2c3 h7h5 a2a3 a7a5
;
c2c3 h7h5 a2a3 b7b5
;
c2c3 h7h5 a2a3 c7c5
;
c2c3 h7h5 a2a3 d7d5
;
c2c3 h7h5 a2a3 e7e5
;
c2c3 h7h5 a2a3 f7f5
;
c2c3 h7h5 a2a3 g7g5
;
c2c3 h7h5 b2b3 a7a6
;
c2c3 h7h5 b2b3 b7b6
;
c2c3 h7h5 b2b3 c7c6
;
c2c3 h7h5 b2b3 d7d6
;
c2c3 h7h5 b2b3 e7e6
;
c2c3 h7h5 b2b3 f7f6
;
c2c3 h7h5 b2b3 g7g6
;
c2c3 h7h5 b2b3 a7a5
;
c2c3 h7h5 b2b3 b7b5
;
c2c3 h7h5 b2b3 c7c5
;
c2c3 h7h5 b2b3 d7d5
;
c2c3 h7h5 b2b3 e7e5
;
c2c3 h7h5 b2b3 f7f5
;
c2c3 h7h5 b2b3 g7g5
;
c2c3 h7h5 d2d3 a7a6
;
c2c3 h7h5 d2d3 b7b6
;
c2c3 h7h5 d2d3 c7c6
;
c2c3 h7h5 d2d3 d7d6
;
c2c3 h7h5 d2d3 e7e6
;
c2c3 h7h5 d2d3 f7f6
;
c2c3 h7h5 d2d3 g7g6
;
c2c3 h7h5 d2d3 a7a5
;
c2c3 h7h5 d2d3 b7b5
;
c2c3 h7h5 d2d3 c7c5
;
c2c3 h7h5 d2d3 d7d5
;
c2c3 h7h5 d2d3 e7e5
;
c2c3 h7h5 d2d3 f7f5
;
c2c3 h7h5 d2d3 g7g5
;
c2c3 h7h5 e2e3 a7a6
;
c2c3 h7h5 e2e3 b7b6
;
c2c3 h7h5 e2e3 c7c6
;
c2c3 h7h5 e2e3 d7d6
;
c2c3 h7h5 e2e3 e7e6
;
c2c3 h7h5 e2e3 f7f6
;
c2c3 h7h5 e2e3 g7g6
;
c2c3 h7h5 e2e3 a7a5
;
c2c3 h7h5 e2e3 b7b5
;
c2c3 h7h5 e2e3 c7c5
;
c2c3 h7h5 e2e3 d7d5
;
c2c3 h7h5 e2e3 e7e5
;
c2c3 h7h5 e2e3 f7f5
;
c2c3 h7h5 e2e3 g7g5
;
c2c3 h7h5 f2f3 a7a6
;
c2c3 h7h5 f2f3 b7b6
;
c2c3 h7h5 f2f3 c7c6
;
c2c3 h7h5 f2f3 d7d6
;
c2c3 h7h5 f2f3 e7e6
;
c2c3 h7h5 f2f3 f7f6
;
c2c3 h7h5 f2f3 g7g6
;
c2c3 h7h5 f2f3 a7a5
;
c2c3 h7h5 f2f3 b7b5
;
c2c3 h7h5 f2f3 c7c5
;
c2c3 h7h5 f2f3 d7d5
;
c2c3 h7h5 f2f3 e7e5
;
c2c3 h7h5 f2f3 f7f5
;
c2c3 h7h5 f2f3 g7g5
;
c2c3 h7h5 g2g3 a7a6
;
c2c3 h7h5 g2g3 b7b6
;
c2c3 h7h5 g2g3 c7c6
;
c2c3 h7h5 g2g3 d7d6
;
c2c3 h7h5 g2g3 e7e6
;
c2c3 h7h5 g2g3 f7f6
;
c2c3 h7h5 g2g3 g7g6
;
c2c3 h7h5 g2g3 a7a5
;
c2c3 h7h5 g2g3 b7b5
;
c2c3 h7h5 g2g3 c7c5
;
c2c3 h7h5 g2g3 d7d5
;
c2c3 h7h5 g2g3 e7e5
;
c2c3 h7h5 g2g3 f7f5
;
c2c3 h7h5 g2g3 g7g5
;
c2c3 h7h5 h2h3 a7a6
;
c2c3 h7h5 h2h3 b7b6
;
c2c3 h7h5 h2h3 c7c6
;
c2c3 h7h5 h2h3 d7d6
;
c2c3 h7h5 h2h3 e7e6
;
c2c3 h7h5 h2h3 f7f6
;
c2c3 h7h5 h2h3 g7g6
;
c2c3 h7h5 h2h3 a7a5
;
c2c3 h7h5 h2h3 b7b5
;
c2c3 h7h5 h2h3 c7c5
;
c2c3 h7h5 h2h3 d7d5
;
c2c3 h7h5 h2h3 e7e5
;
c2c3 h7h5 h2h3 f7f5
;
c2c3 h7h5 h2h3 g7g5
;
c2c3 h7h5 a2a4 a7a6
;
c2c3 h7h5 a2a4 b7b6
;
c2c3 h7h5 a2a4 c7c6
;
c2c3 h7h5 a2a4 d7d6
;
c2c3 h7h5 a2a4 e7e6
;
c2c3 h7h5 a2a4 f7f6
;
c2c3 h7h5 a2a4 g7g6
;
c2c3 h7h5 a2a4 a7a5
;
c2c3 h7h5 a2a4 b7b5
;
c2c3 h7h5 a2a4 c7c5
;
c2c3 h7h5 a2a4 d7d5
;
c2c3 h7h5 a2a4 e7e5
;
c2c3 h7h5 a2a4 f7f5
;
c2c3 h7h5 a2a4 g7g5
;
c2c3 h7h5 b2b4 a7a6
;
c2c3 h7h5 b2b4 b7b6
;
c2c3 h7h5 b2b4 c7c6
;
c2c3 h7h5 b2b4 d7d6
;
c2c3 h7h5 b2b4 e7e6
;
c2c3 h7h5 b2b4 f7f6
;
c2c3 h7h5 b2b4 g7g6
;
c2c3 h7h5 b2b4 a7a5
;
c2c3 h7h5 b2b4 b7b5
;
c2c3 h7h5 b2b4 c7c5
;
c2c3 h7h5 b2b4 d7d5
;
c2c3 h7h5 b2b4 e7e5
;
c2c3 h7h5 b2b4 f7f5
;
c2c3 h7h5 b2b4 g7g5
;
c2c3 h7h5 d2d4 a7a6
;
c2c3 h7h5 d2d4 b7b6
;
c2c3 h7h5 d2d4 c7c6
;
c2c3 h7h5 d2d4 d7d6
;
c2c3 h7h5 d2d4 e7e6
;
c2c3 h7h5 d2d4 f7f6
;
c2c3 h7h5 d2d4 g7g6
;
c2c3 h7h5 d2d4 a7a5
;
c2c3 h7h5 d2d4 b7b5
;
c2c3 h7h5 d2d4 c7c5
;
c2c3 h7h5 d2d4 d7d5
;
c2c3 h7h5 d2d4 e7e5
;
c2c3 h7h5 d2d4 f7f5
;
c2c3 h7h5 d2d4 g7g5
;
c2c3 h7h5 e2e4 a7a6
;
c2c3 h7h5 e2e4 b7b6
;
c2c3 h7h5 e2e4 c7c6
;
c2c3 h7h5 e2e4 d7d6
;
c2c3 h7h5 e2e4 e7e6
;
c2c3 h7h5 e2e4 f7f6
;
c2c3 h7h5 e2e4 g7g6
;
c2c3 h7h5 e2e4 a7a5
;
c2c3 h7h5 e2e4 b7b5
;
c2c3 h7h5 e2e4 c7c5
;
c2c3 h7h5 e2e4 d7d5
;
c2c3 h7h5 e2e4 e7e5
;
c2c3 h7h5 e2e4 f7f5
;
c2c3 h7h5 e2e4 g7g5
;
c2c3 h7h5 f2f4 a7a6
;
c2c3 h7h5 f2f4 b7b6
;
c2c3 h7h5 f2f4 c7c6
;
c2c3 h7h5 f2f4 d7d6
;
c2c3 h7h5 f2f4 e7e6
;
c2c3 h7h5 f2f4 f7f6
;
c2c3 h7h5 f2f4 g7g6
;
c2c3 h7h5 f2f4 a7a5
;
c2c3 h7h5 f2f4 b7b5
;
c2c3 h7h5 f2f4 c7c5
;
c2c3 h7h5 f2f4 d7d5
;
c2c3 h7h5 f2f4 e7e5
;
c2c3 h7h5 f2f4 f7f5
;
c2c3 h7h5 f2f4 g7g5
;
c2c3 h7h5 g2g4 a7a6
;
c2c3 h7h5 g2g4 b7b6
;
c2c3 h7h5 g2g4 c7c6
;
c2c3 h7h5 g2g4 d7d6
;
c2c3 h7h5 g2g4 e7e6
;
c2c3 h7h5 g2g4 f7f6
;
c2c3 h7h5 g2g4 g7g6
;
c2c3 h7h5 g2g4 a7a5
;
c2c3 h7h5 g2g4 b7b5
;
c2c3 h7h5 g2g4 c7c5
;
c2c3 h7h5 g2g4 d7d5
;
c2c3 h7h5 g2g4 e7e5
;
c2c3 h7h5 g2g4 f7f5
;
c2c3 h7h5 g2g4 g7g5
;
c2c3 h7h5 h2h4 a7a6
;
c2c3 h7h5 h2h4 b7b6
;
c2c3 h7h5 h2h4 c7c6
;
c2c3 h7h5 h2h4 d7d6
;
c2c3 h7h5 h2h4 e7e6
;
c2c3 h7h5 h2h4 f7f6
;
c2c3 h7h5 h2h4 g7g6
;
c2c3 h7h5 h2h4 a7a5
;
c2c3 h7h5 h2h4 b7b5
;
c2c3 h7h5 h2h4 c7c5
;
c2c3 h7h5 h2h4 d7d5
;
c2c3 h7h5 h2h4 e7e5
;
c2c3 h7h5 h2h4 f7f5
;
c2c3 h7h5 h2h4 g7g5
;
d2d3 a7a6 a2a3 b7b6
;
d2d3 a7a6 a2a3 c7c6
;
d2d3 a7a6 a2a3 d7d6
;
d2d3 a7a6 a2a3 e7e6
;
d2d3 a7a6 a2a3 f7f6
;
d2d3 a7a6 a2a3 g7g6
;
d2d3 a7a6 a2a3 h7h6
;
d2d3 a7a6 a2a3 b7b5
;
d2d3 a7a6 a2a3 c7c5
;
d2d3 a7a6 a2a3 d7d5
;
d2d3 a7a6 a2a3 e7e5
;
d2d3 a7a6 a2a3 f7f5
;
d2d3 a7a6 a2a3 g7g5
;
d2d3 a7a6 a2a3 h7h5
;
d2d3 a7a6 b2b3 b7b6
;
d2d3 a7a6 b2b3 c7c6
;
d2d3 a7a6 b2b3 d7d6
;
d2d3 a7a6 b2b3 e7e6
;
d2d3 a7a6 b2b3 f7f6
;
d2d3 a7a6 b2b3 g7g6
;
d2d3 a7a6 b2b3 h7h6
;
d2d3 a7a6 b2b3 b7b5
;
d2d3 a7a6 b2b3 c7c5
;
d2d3 a7a6 b2b3 d7d5
;
d2d3 a7a6 b2b3 e7e5
;
d2d3 a7a6 b2b3 f7f5
;
d2d3 a7a6 b2b3 g7g5
;
d2d3 a7a6 b2b3 h7h5
;
d2d3 a7a6 c2c3 b7b6
;
d2d3 a7a6 c2c3 c7c6
;
d2d3 a7a6 c2c3 d7d6
;
d2d3 a7a6 c2c3 e7e6
;
d2d3 a7a6 c2c3 f7f6
;
d2d3 a7a6 c2c3 g7g6
;
d2d3 a7a6 c2c3 h7h6
;
d2d3 a7a6 c2c3 b7b5
;
d2d3 a7a6 c2c3 c7c5
;
d2d3 a7a6 c2c3 d7d5
;
d2d3 a7a6 c2c3 e7e5
;
d2d3 a7a6 c2c3 f7f5
;
d2d3 a7a6 c2c3 g7g5
;
d2d3 a7a6 c2c3 h7h5
;
d2d3 a7a6 e2e3 b7b6
;
d2d3 a7a6 e2e3 c7c6
;
d2d3 a7a6 e2e3 d7d6
;
d2d3 a7a6 e2e3 e7e6
;
d2d3 a7a6 e2e3 f7f6
;
d2d3 a7a6 e2e3 g7g6
;
d2d3 a7a6 e2e3 h7h6
;
d2d3 a7a6 e2e3 b7b5
;
d2d3 a7a6 e2e3 c7c5
;
d2d3 a7a6 e2e3 d7d5
;
d2d3 a7a6 e2e3 e7e5
;
d2d3 a7a6 e2e3 f7f5
;
d2d3 a7a6 e2e3 g7g5
;
d2d3 a7a6 e2e3 h7h5
;
d2d3 a7a6 f2f3 b7b6
;
d2d3 a7a6 f2f3 c7c6
;
d2d3 a7a6 f2f3 d7d6
;
d2d3 a7a6 f2f3 e7e6
;
d2d3 a7a6 f2f3 f7f6
;
d2d3 a7a6 f2f3 g7g6
;
d2d3 a7a6 f2f3 h7h6
;
d2d3 a7a6 f2f3 b7b5
;
d2d3 a7a6 f2f3 c7c5
;
d2d3 a7a6 f2f3 d7d5
;
d2d3 a7a6 f2f3 e7e5
;
d2d3 a7a6 f2f3 f7f5
;
d2d3 a7a6 f2f3 g7g5
;
d2d3 a7a6 f2f3 h7h5
;
d2d3 a7a6 g2g3 b7b6
;
d2d3 a7a6 g2g3 c7c6
;
d2d3 a7a6 g2g3 d7d6
;
d2d3 a7a6 g2g3 e7e6
;
d2d3 a7a6 g2g3 f7f6
;
d2d3 a7a6 g2g3 g7g6
;
d2d3 a7a6 g2g3 h7h6
;
d2d3 a7a6 g2g3 b7b5
;
d2d3 a7a6 g2g3 c7c5
;
d2d3 a7a6 g2g3 d7d5
;
d2d3 a7a6 g2g3 e7e5
;
d2d3 a7a6 g2g3 f7f5
;
d2d3 a7a6 g2g3 g7g5
;
d2d3 a7a6 g2g3 h7h5
;
d2d3 a7a6 h2h3 b7b6
;
d2d3 a7a6 h2h3 c7c6
;
d2d3 a7a6 h2h3 d7d6
;
d2d3 a7a6 h2h3 e7e6
;
d2d3 a7a6 h2h3 f7f6
;
d2d3 a7a6 h2h3 g7g6
;
d2d3 a7a6 h2h3 h7h6
;
d2d3 a7a6 h2h3 b7b5
;
d2d3 a7a6 h2h3 c7c5
;
d2d3 a7a6 h2h3 d7d5
;
d2d3 a7a6 h2h3 e7e5
;
d2d3 a7a6 h2h3 f7f5
;
d2d3 a7a6 h2h3 g7g5
;
d2d3 a7a6 h2h3 h7h5
;
d2d3 a7a6 a2a4 b7b6
;
d2d3 a7a6 a2a4 c7c6
;
d2d3 a7a6 a2a4 d7d6
;
d2d3 a7a6 a2a4 e7e6
;
d2d3 a7a6 a2a4 f7f6
;
d2d3 a7a6 a2a4 g7g6
;
d2d3 a7a6 a2a4 h7h6
;
d2d3 a7a6 a2a4 b7b5
;
d2d3 a7a6 a2a4 c7c5
;
d2d3 a7a6 a2a4 d7d5
;
d2d3 a7a6 a2a4 e7e5
;
d2d3 a7a6 a2a4 f7f5
;
d2d3 a7a6 a2a4 g7g5
;
d2d3 a7a6 a2a4 h7h5
;
d2d3 a7a6 b2b4 b7b6
;
d2d3 a7a6 b2b4 c7c6
;
d2d3 a7a6 b2b4 d7d6
;
d2d3 a7a6 b2b4 e7e6
;
d2d3 a7a6 b2b4 f7f6
;
d2d3 a7a6 b2b4 g7g6
;
d2d3 a7a6 b2b4 h7h6
;
d2d3 a7a6 b2b4 b7b5
;
d2d3 a7a6 b2b4 c7c5
;
d2d3 a7a6 b2b4 d7d5
;
d2d3 a7a6 b2b4 e7e5
;
d2d3 a7a6 b2b4 f7f5
;
d2d3 a7a6 b2b4 g7g5
;
d2d3 a7a6 b2b4 h7h5
;
d2d3 a7a6 c2c4 b7b6
;
d2d3 a7a6 c2c4 c7c6
;
d2d3 a7a6 c2c4 d7d6
;
d2d3 a7a6 c2c4 e7e6
;
d2d3 a7a6 c2c4 f7f6
;
d2d3 a7a6 c2c4 g7g6
;
d2d3 a7a6 c2c4 h7h6
;
d2d3 a7a6 c2c4 b7b5
;
d2d3 a7a6 c2c4 c7c5
;
d2d3 a7a6 c2c4 d7d5
;
d2d3 a7a6 c2c4 e7e5
;
d2d3 a7a6 c2c4 f7f5
;
d2d3 a7a6 c2c4 g7g5
;
d2d3 a7a6 c2c4 h7h5
;
d2d3 a7a6 e2e4 b7b6
;
d2d3 a7a6 e2e4 c7c6
;
d2d3 a7a6 e2e4 d7d6
;
d2d3 a7a6 e2e4 e7e6
;
d2d3 a7a6 e2e4 f7f6
;
d2d3 a7a6 e2e4 g7g6
;
d2d3 a7a6 e2e4 h7h6
;
d2d3 a7a6 e2e4 b7b5
;
d2d3 a7a6 e2e4 c7c5
;
d2d3 a7a6 e2e4 d7d5
;
d2d3 a7a6 e2e4 e7e5
;
d2d3 a7a6 e2e4 f7f5
;
d2d3 a7a6 e2e4 g7g5
;
d2d3 a7a6 e2e4 h7h5
;
d2d3 a7a6 f2f4 b7b6
;
d2d3 a7a6 f2f4 c7c6
;
d2d3 a7a6 f2f4 d7d6
;
d2d3 a7a6 f2f4 e7e6
;
d2d3 a7a6 f2f4 f7f6
;
d2d3 a7a6 f2f4 g7g6
;
d2d3 a7a6 f2f4 h7h6
;
d2d3 a7a6 f2f4 b7b5
;
d2d3 a7a6 f2f4 c7c5
;
d2d3 a7a6 f2f4 d7d5
;
d2d3 a7a6 f2f4 e7e5
;
d2d3 a7a6 f2f4 f7f5
;
d2d3 a7a6 f2f4 g7g5
;
d2d3 a7a6 f2f4 h7h5
;
d2d3 a7a6 g2g4 b7b6
;
d2d3 a7a6 g2g4 c7c6
;
d2d3 a7a6 g2g4 d7d6
;
d2d3 a7a6 g2g4 e7e6
;
d2d3 a7a6 g2g4 f7f6
;
d2d3 a7a6 g2g4 g7g6
;
d2d3 a7a6 g2g4 h7h6
;
d2d3 a7a6 g2g4 b7b5
;
d2d3 a7a6 g2g4 c7c5
;
d2d3 a7a6 g2g4 d7d5
;
d2d3 a7a6 g2g4 e7e5
;
d2d3 a7a6 g2g4 f7f5
;
d2d3 a7a6 g2g4 g7g5
;
d2d3 a7a6 g2g4 h7h5
;
d2d3 a7a6 h2h4 b7b6
;
d2d3 a7a6 h2h4 c7c6
;
d2d3 a7a6 h2h4 d7d6
;
d2d3 a7a6 h2h4 e7e6
;
d2d3 a7a6 h2h4 f7f6
;
d2d3 a7a6 h2h4 g7g6
;
d2d3 a7a6 h2h4 h7h6
;
d2d3 a7a6 h2h4 b7b5
;
d2d3 a7a6 h2h4 c7c5
;
d2d3 a7a6 h2h4 d7d5
;
d2d3 a7a6 h2h4 e7e5
;
d2d3 a7a6 h2h4 f7f5
;
d2d3 a7a6 h2h4 g7g5
;
d2d3 a7a6 h2h4 h7h5
;
d2d3 b7b6 a2a3 a7a6
;
d2d3 b7b6 a2a3 c7c6
;
d2d3 b7b6 a2a3 d7d6
;
d2d3 b7b6 a2a3 e7e6
;
d2d3 b7b6 a2a3 f7f6
;
d2d3 b7b6 a2a3 g7g6
;
d2d3 b7b6 a2a3 h7h6
;
d2d3 b7b6 a2a3 a7a5
;
d2d3 b7b6 a2a3 c7c5
;
d2d3 b7b6 a2a3 d7d5
;
d2d3 b7b6 a2a3 e7e5
;
d2d3 b7b6 a2a3 f7f5
;
d2d3 b7b6 a2a3 g7g5
;
d2d3 b7b6 a2a3 h7h5
;
d2d3 b7b6 b2b3 a7a6
;
d2d3 b7b6 b2b3 c7c6
;
d2d3 b7b6 b2b3 d7d6
;
d2d3 b7b6 b2b3 e7e6
;
d2d3 b7b6 b2b3 f7f6
;
d2d3 b7b6 b2b3 g7g6
;
d2d3 b7b6 b2b3 h7h6
;
d2d3 b7b6 b2b3 a7a5
;
d2d3 b7b6 b2b3 c7c5
;
d2d3 b7b6 b2b3 d7d5
;
d2d3 b7b6 b2b3 e7e5
;
d2d3 b7b6 b2b3 f7f5
;
d2d3 b7b6 b2b3 g7g5
;
d2d3 b7b6 b2b3 h7h5
;
d2d3 b7b6 c2c3 a7a6
;
d2d3 b7b6 c2c3 c7c6
;
d2d3 b7b6 c2c3 d7d6
;
d2d3 b7b6 c2c3 e7e6
;
d2d3 b7b6 c2c3 f7f6
;
d2d3 b7b6 c2c3 g7g6
;
d2d3 b7b6 c2c3 h7h6
;
d2d3 b7b6 c2c3 a7a5
;
d2d3 b7b6 c2c3 c7c5
;
d2d3 b7b6 c2c3 d7d5
;
d2d3 b7b6 c2c3 e7e5
;
d2d3 b7b6 c2c3 f7f5
;
d2d3 b7b6 c2c3 g7g5
;
d2d3 b7b6 c2c3 h7h5
;
d2d3 b7b6 e2e3 a7a6
;
d2d3 b7b6 e2e3 c7c6
;
d2d3 b7b6 e2e3 d7d6
;
d2d3 b7b6 e2e3 e7e6
;
d2d3 b7b6 e2e3 f7f6
;
d2d3 b7b6 e2e3 g7g6
;
d2d3 b7b6 e2e3 h7h6
;
d2d3 b7b6 e2e3 a7a5
;
d2d3 b7b6 e2e3 c7c5
;
d2d3 b7b6 e2e3 d7d5
;
d2d3 b7b6 e2e3 e7e5
;
d2d3 b7b6 e2e3 f7f5
;
d2d3 b7b6 e2e3 g7g5
;
d2d3 b7b6 e2e3 h7h5
;
d2d3 b7b6 f2f3 a7a6
;
d2d3 b7b6 f2f3 c7c6
;
d2d3 b7b6 f2f3 d7d6
;
d2d3 b7b6 f2f3 e7e6
;
d2d3 b7b6 f2f3 f7f6
;
d2d3 b7b6 f2f3 g7g6
;
d2d3 b7b6 f2f3 h7h6
;
d2d3 b7b6 f2f3 a7a5
;
d2d3 b7b6 f2f3 c7c5
;
d2d3 b7b6 f2f3 d7d5
;
d2d3 b7b6 f2f3 e7e5
;
d2d3 b7b6 f2f3 f7f5
;
d2d3 b7b6 f2f3 g7g5
;
d2d3 b7b6 f2f3 h7h5
;
d2d3 b7b6 g2g3 a7a6
;
d2d3 b7b6 g2g3 c7c6
;
d2d3 b7b6 g2g3 d7d6
;
d2d3 b7b6 g2g3 e7e6
;
d2d3 b7b6 g2g3 f7f6
;
d2d3 b7b6 g2g3 g7g6
;
d2d3 b7b6 g2g3 h7h6
;
d2d3 b7b6 g2g3 a7a5
;
d2d3 b7b6 g2g3 c7c5
;
d2d3 b7b6 g2g3 d7d5
;
d2d3 b7b6 g2g3 e7e5
;
d2d3 b7b6 g2g3 f7f5
;
d2d3 b7b6 g2g3 g7g5
;
d2d3 b7b6 g2g3 h7h5
;
d2d3 b7b6 h2h3 a7a6
;
d2d3 b7b6 h2h3 c7c6
;
d2d3 b7b6 h2h3 d7d6
;
d2d3 b7b6 h2h3 e7e6
;
d2d3 b7b6 h2h3 f7f6
;
d2d3 b7b6 h2h3 g7g6
;
d2d3 b7b6 h2h3 h7h6
;
d2d3 b7b6 h2h3 a7a5
;
d2d3 b7b6 h2h3 c7c5
;
d2d3 b7b6 h2h3 d7d5
;
d2d3 b7b6 h2h3 e7e5
;
d2d3 b7b6 h2h3 f7f5
;
d2d3 b7b6 h2h3 g7g5
;
d2d3 b7b6 h2h3 h7h5
;
d2d3 b7b6 a2a4 a7a6
;
d2d3 b7b6 a2a4 c7c6
;
d2d3 b7b6 a2a4 d7d6
;
d2d3 b7b6 a2a4 e7e6
;
d2d3 b7b6 a2a4 f7f6
;
d2d3 b7b6 a2a4 g7g6
;
d2d3 b7b6 a2a4 h7h6
;
d2d3 b7b6 a2a4 a7a5
;
d2d3 b7b6 a2a4 c7c5
;
d2d3 b7b6 a2a4 d7d5
;
d2d3 b7b6 a2a4 e7e5
;
d2d3 b7b6 a2a4 f7f5
;
d2d3 b7b6 a2a4 g7g5
;
d2d3 b7b6 a2a4 h7h5
;
d2d3 b7b6 b2b4 a7a6
;
d2d3 b7b6 b2b4 c7c6
;
d2d3 b7b6 b2b4 d7d6
;
d2d3 b7b6 b2b4 e7e6
;
d2d3 b7b6 b2b4 f7f6
;
d2d3 b7b6 b2b4 g7g6
;
d2d3 b7b6 b2b4 h7h6
;
d2d3 b7b6 b2b4 a7a5
;
d2d3 b7b6 b2b4 c7c5
;
d2d3 b7b6 b2b4 d7d5
;
d2d3 b7b6 b2b4 e7e5
;
d2d3 b7b6 b2b4 f7f5
;
d2d3 b7b6 b2b4 g7g5
;
d2d3 b7b6 b2b4 h7h5
;
d2d3 b7b6 c2c4 a7a6
;
d2d3 b7b6 c2c4 c7c6
;
d2d3 b7b6 c2c4 d7d6
;
d2d3 b7b6 c2c4 e7e6
;
d2d3 b7b6 c2c4 f7f6
;
d2d3 b7b6 c2c4 g7g6
;
d2d3 b7b6 c2c4 h7h6
;
d2d3 b7b6 c2c4 a7a5
;
d2d3 b7b6 c2c4 c7c5
;
d2d3 b7b6 c2c4 d7d5
;
d2d3 b7b6 c2c4 e7e5
;
d2d3 b7b6 c2c4 f7f5
;
d2d3 b7b6 c2c4 g7g5
;
d2d3 b7b6 c2c4 h7h5
;
d2d3 b7b6 e2e4 a7a6
;
d2d3 b7b6 e2e4 c7c6
;
d2d3 b7b6 e2e4 d7d6
;
d2d3 b7b6 e2e4 e7e6
;
d2d3 b7b6 e2e4 f7f6
;
d2d3 b7b6 e2e4 g7g6
;
d2d3 b7b6 e2e4 h7h6
;
d2d3 b7b6 e2e4 a7a5
;
d2d3 b7b6 e2e4 c7c5
;
d2d3 b7b6 e2e4 d7d5
;
d2d3 b7b6 e2e4 e7e5
;
d2d3 b7b6 e2e4 f7f5
;
d2d3 b7b6 e2e4 g7g5
;
d2d3 b7b6 e2e4 h7h5
;
d2d3 b7b6 f2f4 a7a6
;
d2d3 b7b6 f2f4 c7c6
;
d2d3 b7b6 f2f4 d7d6
;
d2d3 b7b6 f2f4 e7e6
;
d2d3 b7b6 f2f4 f7f6
;
d2d3 b7b6 f2f4 g7g6
;
d2d3 b7b6 f2f4 h7h6
;
d2d3 b7b6 f2f4 a7a5
;
d2d3 b7b6 f2f4 c7c5
;
d2d3 b7b6 f2f4 d7d5
;
d2d3 b7b6 f2f4 e7e5
;
d2d3 b7b6 f2f4 f7f5
;
d2d3 b7b6 f2f4 g7g5
;
d2d3 b7b6 f2f4 h7h5
;
d2d3 b7b6 g2g4 a7a6
;
d2d3 b7b6 g2g4 c7c6
;
d2d3 b7b6 g2g4 d7d6
;
d2d3 b7b6 g2g4 e7e6
;
d2d3 b7b6 g2g4 f7f6
;
d2d3 b7b6 g2g4 g7g6
;
d2d3 b7b6 g2g4 h7h6
;
d2d3 b7b6 g2g4 a7a5
;
d2d3 b7b6 g2g4 c7c5
;
d2d3 b7b6 g2g4 d7d5
;
d2d3 b7b6 g2g4 e7e5
;
d2d3 b7b6 g2g4 f7f5
;
d2d3 b7b6 g2g4 g7g5
;
d2d3 b7b6 g2g4 h7h5
;
d2d3 b7b6 h2h4 a7a6
;
d2d3 b7b6 h2h4 c7c6
;
d2d3 b7b6 h2h4 d7d6
;
d2d3 b7b6 h2h4 e7e6
;
d2d3 b7b6 h2h4 f7f6
;
d2d3 b7b6 h2h4 g7g6
;
d2d3 b7b6 h2h4 h7h6
;
d2d3 b7b6 h2h4 a7a5
;
d2d3 b7b6 h2h4 c7c5
;
d2d3 b7b6 h2h4 d7d5
;
d2d3 b7b6 h2h4 e7e5
;
d2d3 b7b6 h2h4 f7f5
;
d2d3 b7b6 h2h4 g7g5
;
d2d3 b7b6 h2h4 h7h5
;
d2d3 c7c6 a2a3 a7a6
;
d2d3 c7c6 a2a3 b7b6
;
d2d3 c7c6 a2a3 d7d6
;
d2d3 c7c6 a2a3 e7e6
;
d2d3 c7c6 a2a3 f7f6
;
d2d3 c7c6 a2a3 g7g6
;
d2d3 c7c6 a2a3 h7h6
;
d2d3 c7c6 a2a3 a7a5
;
d2d3 c7c6 a2a3 b7b5
;
d2d3 c7c6 a2a3 d7d5
;
d2d3 c7c6 a2a3 e7e5
;
d2d3 c7c6 a2a3 f7f5
;
d2d3 c7c6 a2a3 g7g5
;
d2d3 c7c6 a2a3 h7h5
;
d2d3 c7c6 b2b3 a7a6
;
d2d3 c7c6 b2b3 b7b6
;
d2d3 c7c6 b2b3 d7d6
;
d2d3 c7c6 b2b3 e7e6
;
d2d3 c7c6 b2b3 f7f6
;
d2d3 c7c6 b2b3 g7g6
;
d2d3 c7c6 b2b3 h7h6
;
d2d3 c7c6 b2b3 a7a5
;
d2d3 c7c6 b2b3 b7b5
;
d2d3 c7c6 b2b3 d7d5
;
d2d3 c7c6 b2b3 e7e5
;
d2d3 c7c6 b2b3 f7f5
;
d2d3 c7c6 b2b3 g7g5
;
d2d3 c7c6 b2b3 h7h5
;
d2d3 c7c6 c2c3 a7a6
;
d2d3 c7c6 c2c3 b7b6
;
d2d3 c7c6 c2c3 d7d6
;
d2d3 c7c6 c2c3 e7e6
;
d2d3 c7c6 c2c3 f7f6
;
d2d3 c7c6 c2c3 g7g6
;
d2d3 c7c6 c2c3 h7h6
;
d2d3 c7c6 c2c3 a7a5
;
d2d3 c7c6 c2c3 b7b5
;
d2d3 c7c6 c2c3 d7d5
;
d2d3 c7c6 c2c3 e7e5
;
d2d3 c7c6 c2c3 f7f5
;
d2d3 c7c6 c2c3 g7g5
;
d2d3 c7c6 c2c3 h7h5
;
d2d3 c7c6 e2e3 a7a6
;
d2d3 c7c6 e2e3 b7b6
;
d2d3 c7c6 e2e3 d7d6
;
d2d3 c7c6 e2e3 e7e6
;
d2d3 c7c6 e2e3 f7f6
;
d2d3 c7c6 e2e3 g7g6
;
d2d3 c7c6 e2e3 h7h6
;
d2d3 c7c6 e2e3 a7a5
;
d2d3 c7c6 e2e3 b7b5
;
d2d3 c7c6 e2e3 d7d5
;
d2d3 c7c6 e2e3 e7e5
;
d2d3 c7c6 e2e3 f7f5
;
d2d3 c7c6 e2e3 g7g5
;
d2d3 c7c6 e2e3 h7h5
;
d2d3 c7c6 f2f3 a7a6
;
d2d3 c7c6 f2f3 b7b6
;
d2d3 c7c6 f2f3 d7d6
;
d2d3 c7c6 f2f3 e7e6
;
d2d3 c7c6 f2f3 f7f6
;
d2d3 c7c6 f2f3 g7g6
;
d2d3 c7c6 f2f3 h7h6
;
d2d3 c7c6 f2f3 a7a5
;
d2d3 c7c6 f2f3 b7b5
;
d2d3 c7c6 f2f3 d7d5
;
d2d3 c7c6 f2f3 e7e5
;
d2d3 c7c6 f2f3 f7f5
;
d2d3 c7c6 f2f3 g7g5
;
d2d3 c7c6 f2f3 h7h5
;
d2d3 c7c6 g2g3 a7a6
;
d2d3 c7c6 g2g3 b7b6
;
d2d3 c7c6 g2g3 d7d6
;
d2d3 c7c6 g2g3 e7e6
;
d2d3 c7c6 g2g3 f7f6
;
d2d3 c7c6 g2g3 g7g6
;
d2d3 c7c6 g2g3 h7h6
;
d2d3 c7c6 g2g3 a7a5
;
d2d3 c7c6 g2g3 b7b5
;
d2d3 c7c6 g2g3 d7d5
;
d2d3 c7c6 g2g3 e7e5
;
d2d3 c7c6 g2g3 f7f5
;
d2d3 c7c6 g2g3 g7g5
;
d2d3 c7c6 g2g3 h7h5
;
d2d3 c7c6 h2h3 a7a6
;
d2d3 c7c6 h2h3 b7b6
;
d2d3 c7c6 h2h3 d7d6
;
d2d3 c7c6 h2h3 e7e6
;
d2d3 c7c6 h2h3 f7f6
;
d2d3 c7c6 h2h3 g7g6
;
d2d3 c7c6 h2h3 h7h6
;
d2d3 c7c6 h2h3 a7a5
;
d2d3 c7c6 h2h3 b7b5
;
d2d3 c7c6 h2h3 d7d5
;
d2d3 c7c6 h2h3 e7e5
;
d2d3 c7c6 h2h3 f7f5
;
d2d3 c7c6 h2h3 g7g5
;
d2d3 c7c6 h2h3 h7h5
;
d2d3 c7c6 a2a4 a7a6
;
d2d3 c7c6 a2a4 b7b6
;
d2d3 c7c6 a2a4 d7d6
;
d2d3 c7c6 a2a4 e7e6
;
d2d3 c7c6 a2a4 f7f6
;
d2d3 c7c6 a2a4 g7g6
;
d2d3 c7c6 a2a4 h7h6
;
d2d3 c7c6 a2a4 a7a5
;
d2d3 c7c6 a2a4 b7b5
;
d2d3 c7c6 a2a4 d7d5
;
d2d3 c7c6 a2a4 e7e5
;
d2d3 c7c6 a2a4 f7f5
;
d2d3 c7c6 a2a4 g7g5
;
d2d3 c7c6 a2a4 h7h5
;
d2d3 c7c6 b2b4 a7a6
;
d2d3 c7c6 b2b4 b7b6
;
d2d3 c7c6 b2b4 d7d6
;
d2d3 c7c6 b2b4 e7e6
;
d2d3 c7c6 b2b4 f7f6
;
d2d3 c7c6 b2b4 g7g6
;
d2d3 c7c6 b2b4 h7h6
;
d2d3 c7c6 b2b4 a7a5
;
d2d3 c7c6 b2b4 b7b5
;
d2d3 c7c6 b2b4 d7d5
;
d2d3 c7c6 b2b4 e7e5
;
d2d3 c7c6 b2b4 f7f5
;
d2d3 c7c6 b2b4 g7g5
;
d2d3 c7c6 b2b4 h7h5
;
d2d3 c7c6 c2c4 a7a6
;
d2d3 c7c6 c2c4 b7b6
;
d2d3 c7c6 c2c4 d7d6
;
d2d3 c7c6 c2c4 e7e6
;
d2d3 c7c6 c2c4 f7f6
;
d2d3 c7c6 c2c4 g7g6
;
d2d3 c7c6 c2c4 h7h6
;
d2d3 c7c6 c2c4 a7a5
;
d2d3 c7c6 c2c4 b7b5
;
d2d3 c7c6 c2c4 d7d5
;
d2d3 c7c6 c2c4 e7e5
;
d2d3 c7c6 c2c4 f7f5
;
d2d3 c7c6 c2c4 g7g5
;
d2d3 c7c6 c2c4 h7h5
;
d2d3 c7c6 e2e4 a7a6
;
d2d3 c7c6 e2e4 b7b6
;
d2d3 c7c6 e2e4 d7d6
;
d2d3 c7c6 e2e4 e7e6
;
d2d3 c7c6 e2e4 f7f6
;
d2d3 c7c6 e2e4 g7g6
;
d2d3 c7c6 e2e4 h7h6
;
d2d3 c7c6 e2e4 a7a5
;
d2d3 c7c6 e2e4 b7b5
;
d2d3 c7c6 e2e4 d7d5
;
d2d3 c7c6 e2e4 e7e5
;
d2d3 c7c6 e2e4 f7f5
;
d2d3 c7c6 e2e4 g7g5
;
d2d3 c7c6 e2e4 h7h5
;
d2d3 c7c6 f2f4 a7a6
;
d2d3 c7c6 f2f4 b7b6
;
d2d3 c7c6 f2f4 d7d6
;
d2d3 c7c6 f2f4 e7e6
;
d2d3 c7c6 f2f4 f7f6
;
d2d3 c7c6 f2f4 g7g6
;
d2d3 c7c6 f2f4 h7h6
;
d2d3 c7c6 f2f4 a7a5
;
d2d3 c7c6 f2f4 b7b5
;
d2d3 c7c6 f2f4 d7d5
;
d2d3 c7c6 f2f4 e7e5
;
d2d3 c7c6 f2f4 f7f5
;
d2d3 c7c6 f2f4 g7g5
;
d2d3 c7c6 f2f4 h7h5
;
d2d3 c7c6 g2g4 a7a6
;
d2d3 c7c6 g2g4 b7b6
;
d2d3 c7c6 g2g4 d7d6
;
d2d3 c7c6 g2g4 e7e6
;
d2d3 c7c6 g2g4 f7f6
;
d2d3 c7c6 g2g4 g7g6
;
d2d3 c7c6 g2g4 h7h6
;
d2d3 c7c6 g2g4 a7a5
;
d2d3 c7c6 g2g4 b7b5
;
d2d3 c7c6 g2g4 d7d5
;
d2d3 c7c6 g2g4 e7e5
;
d2d3 c7c6 g2g4 f7f5
;
d2d3 c7c6 g2g4 g7g5
;
d2d3 c7c6 g2g4 h7h5
;
d2d3 c7c6 h2h4 a7a6
;
d2d3 c7c6 h2h4 b7b6
;
d2d3 c7c6 h2h4 d7d6
;
d2d3 c7c6 h2h4 e7e6
;
d2d3 c7c6 h2h4 f7f6
;
d2d3 c7c6 h2h4 g7g6
;
d2d3 c7c6 h2h4 h7h6
;
d2d3 c7c6 h2h4 a7a5
;
d2d3 c7c6 h2h4 b7b5
;
d2d3 c7c6 h2h4 d7d5
;
d2d3 c7c6 h2h4 e7e5
;
d2d3 c7c6 h2h4 f7f5
;
d2d3 c7c6 h2h4 g7g5
;
d2d3 c7c6 h2h4 h7h5
;
d2d3 d7d6 a2a3 a7a6
;
d2d3 d7d6 a2a3 b7b6
;
d2d3 d7d6 a2a3 c7c6
;
d2d3 d7d6 a2a3 e7e6
;
d2d3 d7d6 a2a3 f7f6
;
d2d3 d7d6 a2a3 g7g6
;
d2d3 d7d6 a2a3 h7h6
;
d2d3 d7d6 a2a3 a7a5
;
d2d3 d7d6 a2a3 b7b5
;
d2d3 d7d6 a2a3 c7c5
;
d2d3 d7d6 a2a3 e7e5
;
d2d3 d7d6 a2a3 f7f5
;
d2d3 d7d6 a2a3 g7g5
;
d2d3 d7d6 a2a3 h7h5
;
d2d3 d7d6 b2b3 a7a6
;
d2d3 d7d6 b2b3 b7b6
;
d2d3 d7d6 b2b3 c7c6
;
d2d3 d7d6 b2b3 e7e6
;
d2d3 d7d6 b2b3 f7f6
;
d2d3 d7d6 b2b3 g7g6
;
d2d3 d7d6 b2b3 h7h6
;
d2d3 d7d6 b2b3 a7a5
;
d2d3 d7d6 b2b3 b7b5
;
d2d3 d7d6 b2b3 c7c5
;
d2d3 d7d6 b2b3 e7e5
;
d2d3 d7d6 b2b3 f7f5
;
d2d3 d7d6 b2b3 g7g5
;
d2d3 d7d6 b2b3 h7h5
;
d2d3 d7d6 c2c3 a7a6
;
d2d3 d7d6 c2c3 b7b6
;
d2d3 d7d6 c2c3 c7c6
;
d2d3 d7d6 c2c3 e7e6
;
d2d3 d7d6 c2c3 f7f6
;
d2d3 d7d6 c2c3 g7g6
;
d2d3 d7d6 c2c3 h7h6
;
d2d3 d7d6 c2c3 a7a5
;
d2d3 d7d6 c2c3 b7b5
;
d2d3 d7d6 c2c3 c7c5
;
d2d3 d7d6 c2c3 e7e5
;
d2d3 d7d6 c2c3 f7f5
;
d2d3 d7d6 c2c3 g7g5
;
d2d3 d7d6 c2c3 h7h5
;
d2d3 d7d6 e2e3 a7a6
;
d2d3 d7d6 e2e3 b7b6
;
d2d3 d7d6 e2e3 c7c6
;
d2d3 d7d6 e2e3 e7e6
;
d2d3 d7d6 e2e3 f7f6
;
d2d3 d7d6 e2e3 g7g6
;
d2d3 d7d6 e2e3 h7h6
;
d2d3 d7d6 e2e3 a7a5
;
d2d3 d7d6 e2e3 b7b5
;
d2d3 d7d6 e2e3 c7c5
;
d2d3 d7d6 e2e3 e7e5
;
d2d3 d7d6 e2e3 f7f5
;
d2d3 d7d6 e2e3 g7g5
;
d2d3 d7d6 e2e3 h7h5
;
d2d3 d7d6 f2f3 a7a6
;
d2d3 d7d6 f2f3 b7b6
;
d2d3 d7d6 f2f3 c7c6
;
d2d3 d7d6 f2f3 e7e6
;
d2d3 d7d6 f2f3 f7f6
;
d2d3 d7d6 f2f3 g7g6
;
d2d3 d7d6 f2f3 h7h6
;
d2d3 d7d6 f2f3 a7a5
;
d2d3 d7d6 f2f3 b7b5
;
d2d3 d7d6 f2f3 c7c5
;
d2d3 d7d6 f2f3 e7e5
;
d2d3 d7d6 f2f3 f7f5
;
d2d3 d7d6 f2f3 g7g5
;
d2d3 d7d6 f2f3 h7h5
;
d2d3 d7d6 g2g3 a7a6
;
d2d3 d7d6 g2g3 b7b6
;
d2d3 d7d6 g2g3 c7c6
;
d2d3 d7d6 g2g3 e7e6
;
d2d3 d7d6 g2g3 f7f6
;
d2d3 d7d6 g2g3 g7g6
;
d2d3 d7d6 g2g3 h7h6
;
d2d3 d7d6 g2g3 a7a5
;
d2d3 d7d6 g2g3 b7b5
;
d2d3 d7d6 g2g3 c7c5
;
d2d3 d7d6 g2g3 e7e5
;
d2d3 d7d6 g2g3 f7f5
;
d2d3 d7d6 g2g3 g7g5
;
d2d3 d7d6 g2g3 h7h5
;
d2d3 d7d6 h2h3 a7a6
;
d2d3 d7d6 h2h3 b7b6
;
d2d3 d7d6 h2h3 c7c6
;
d2d3 d7d6 h2h3 e7e6
;
d2d3 d7d6 h2h3 f7f6
;
d2d3 d7d6 h2h3 g7g6
;
d2d3 d7d6 h2h3 h7h6
;
d2d3 d7d6 h2h3 a7a5
;
d2d3 d7d6 h2h3 b7b5
;
d2d3 d7d6 h2h3 c7c5
;
d2d3 d7d6 h2h3 e7e5
;
d2d3 d7d6 h2h3 f7f5
;
d2d3 d7d6 h2h3 g7g5
;
d2d3 d7d6 h2h3 h7h5
;
d2d3 d7d6 a2a4 a7a6
;
d2d3 d7d6 a2a4 b7b6
;
d2d3 d7d6 a2a4 c7c6
;
d2d3 d7d6 a2a4 e7e6
;
d2d3 d7d6 a2a4 f7f6
;
d2d3 d7d6 a2a4 g7g6
;
d2d3 d7d6 a2a4 h7h6
;
d2d3 d7d6 a2a4 a7a5
;
d2d3 d7d6 a2a4 b7b5
;
d2d3 d7d6 a2a4 c7c5
;
d2d3 d7d6 a2a4 e7e5
;
d2d3 d7d6 a2a4 f7f5
;
d2d3 d7d6 a2a4 g7g5
;
d2d3 d7d6 a2a4 h7h5
;
d2d3 d7d6 b2b4 a7a6
;
d2d3 d7d6 b2b4 b7b6
;
d2d3 d7d6 b2b4 c7c6
;
d2d3 d7d6 b2b4 e7e6
;
d2d3 d7d6 b2b4 f7f6
;
d2d3 d7d6 b2b4 g7g6
;
d2d3 d7d6 b2b4 h7h6
;
d2d3 d7d6 b2b4 a7a5
;
d2d3 d7d6 b2b4 b7b5
;
d2d3 d7d6 b2b4 c7c5
;
d2d3 d7d6 b2b4 e7e5
;
d2d3 d7d6 b2b4 f7f5
;
d2d3 d7d6 b2b4 g7g5
;
d2d3 d7d6 b2b4 h7h5
;
d2d3 d7d6 c2c4 a7a6
;
d2d3 d7d6 c2c4 b7b6
;
d2d3 d7d6 c2c4 c7c6
;
d2d3 d7d6 c2c4 e7e6
;
d2d3 d7d6 c2c4 f7f6
;
d2d3 d7d6 c2c4 g7g6
;
d2d3 d7d6 c2c4 h7h6
;
d2d3 d7d6 c2c4 a7a5
;
d2d3 d7d6 c2c4 b7b5
;
d2d3 d7d6 c2c4 c7c5
;
d2d3 d7d6 c2c4 e7e5
;
d2d3 d7d6 c2c4 f7f5
;
d2d3 d7d6 c2c4 g7g5
;
d2d3 d7d6 c2c4 h7h5
;
d2d3 d7d6 e2e4 a7a6
;
d2d3 d7d6 e2e4 b7b6
;
d2d3 d7d6 e2e4 c7c6
;
d2d3 d7d6 e2e4 e7e6
;
d2d3 d7d6 e2e4 f7f6
;
d2d3 d7d6 e2e4 g7g6
;
d2d3 d7d6 e2e4 h7h6
;
d2d3 d7d6 e2e4 a7a5
;
d2d3 d7d6 e2e4 b7b5
;
d2d3 d7d6 e2e4 c7c5
;
d2d3 d7d6 e2e4 e7e5
;
d2d3 d7d6 e2e4 f7f5
;
d2d3 d7d6 e2e4 g7g5
;
d2d3 d7d6 e2e4 h7h5
;
d2d3 d7d6 f2f4 a7a6
;
d2d3 d7d6 f2f4 b7b6
;
d2d3 d7d6 f2f4 c7c6
;
d2d3 d7d6 f2f4 e7e6
;
d2d3 d7d6 f2f4 f7f6
;
d2d3 d7d6 f2f4 g7g6
;
d2d3 d7d6 f2f4 h7h6
;
d2d3 d7d6 f2f4 a7a5
;
d2d3 d7d6 f2f4 b7b5
;
d2d3 d7d6 f2f4 c7c5
;
d2d3 d7d6 f2f4 e7e5
;
d2d3 d7d6 f2f4 f7f5
;
d2d3 d7d6 f2f4 g7g5
;
d2d3 d7d6 f2f4 h7h5
;
d2d3 d7d6 g2g4 a7a6
;
d2d3 d7d6 g2g4 b7b6
;
d2d3 d7d6 g2g4 c7c6
;
d2d3 d7d6 g2g4 e7e6
;
d2d3 d7d6 g2g4 f7f6
;
d2d3 d7d6 g2g4 g7g6
;
d2d3 d7d6 g2g4 h7h6
;
d2d3 d7d6 g2g4 a7a5
;
d2d3 d7d6 g2g4 b7b5
;
d2d3 d7d6 g2g4 c7c5
;
d2d3 d7d6 g2g4 e7e5
;
d2d3 d7d6 g2g4 f7f5
;
d2d3 d7d6 g2g4 g7g5
;
d2d3 d7d6 g2g4 h7h5
;
d2d3 d7d6 h2h4 a7a6
;
d2d3 d7d6 h2h4 b7b6
;
d2d3 d7d6 h2h4 c7c6
;
d2d3 d7d6 h2h4 e7e6
;
d2d3 d7d6 h2h4 f7f6
;
d2d3 d7d6 h2h4 g7g6
;
d2d3 d7d6 h2h4 h7h6
;
d2d3 d7d6 h2h4 a7a5
;
d2d3 d7d6 h2h4 b7b5
;
d2d3 d7d6 h2h4 c7c5
;
d2d3 d7d6 h2h4 e7e5
;
d2d3 d7d6 h2h4 f7f5
;
d2d3 d7d6 h2h4 g7g5
;
d2d3 d7d6 h2h4 h7h5
;
d2d3 e7e6 a2a3 a7a6
;
d2d3 e7e6 a2a3 b7b6
;
d2d3 e7e6 a2a3 c7c6
;
d2d3 e7e6 a2a3 d7d6
;
d2d3 e7e6 a2a3 f7f6
;
d2d3 e7e6 a2a3 g7g6
;
d2d3 e7e6 a2a3 h7h6
;
d2d3 e7e6 a2a3 a7a5
;
d2d3 e7e6 a2a3 b7b5
;
d2d3 e7e6 a2a3 c7c5
;
d2d3 e7e6 a2a3 d7d5
;
d2d3 e7e6 a2a3 f7f5
;
d2d3 e7e6 a2a3 g7g5
;
d2d3 e7e6 a2a3 h7h5
;
d2d3 e7e6 b2b3 a7a6
;
d2d3 e7e6 b2b3 b7b6
;
d2d3 e7e6 b2b3 c7c6
;
d2d3 e7e6 b2b3 d7d6
;
d2d3 e7e6 b2b3 f7f6
;
d2d3 e7e6 b2b3 g7g6
;
d2d3 e7e6 b2b3 h7h6
;
d2d3 e7e6 b2b3 a7a5
;
d2d3 e7e6 b2b3 b7b5
;
d2d3 e7e6 b2b3 c7c5
;
d2d3 e7e6 b2b3 d7d5
;
d2d3 e7e6 b2b3 f7f5
;
d2d3 e7e6 b2b3 g7g5
;
d2d3 e7e6 b2b3 h7h5
;
d2d3 e7e6 c2c3 a7a6
;
d2d3 e7e6 c2c3 b7b6
;
d2d3 e7e6 c2c3 c7c6
;
d2d3 e7e6 c2c3 d7d6
;
d2d3 e7e6 c2c3 f7f6
;
d2d3 e7e6 c2c3 g7g6
;
d2d3 e7e6 c2c3 h7h6
;
d2d3 e7e6 c2c3 a7a5
;
d2d3 e7e6 c2c3 b7b5
;
d2d3 e7e6 c2c3 c7c5
;
d2d3 e7e6 c2c3 d7d5
;
d2d3 e7e6 c2c3 f7f5
;
d2d3 e7e6 c2c3 g7g5
;
d2d3 e7e6 c2c3 h7h5
;
d2d3 e7e6 e2e3 a7a6
;
d2d3 e7e6 e2e3 b7b6
;
d2d3 e7e6 e2e3 c7c6
;
d2d3 e7e6 e2e3 d7d6
;
d2d3 e7e6 e2e3 f7f6
;
d2d3 e7e6 e2e3 g7g6
;
d2d3 e7e6 e2e3 h7h6
;
d2d3 e7e6 e2e3 a7a5
;
d2d3 e7e6 e2e3 b7b5
;
d2d3 e7e6 e2e3 c7c5
;
d2d3 e7e6 e2e3 d7d5
;
d2d3 e7e6 e2e3 f7f5
;
d2d3 e7e6 e2e3 g7g5
;
d2d3 e7e6 e2e3 h7h5
;
d2d3 e7e6 f2f3 a7a6
;
d2d3 e7e6 f2f3 b7b6
;
d2d3 e7e6 f2f3 c7c6
;
d2d3 e7e6 f2f3 d7d6
;
d2d3 e7e6 f2f3 f7f6
;
d2d3 e7e6 f2f3 g7g6
;
d2d3 e7e6 f2f3 h7h6
;
d2d3 e7e6 f2f3 a7a5
;
d2d3 e7e6 f2f3 b7b5
;
d2d3 e7e6 f2f3 c7c5
;
d2d3 e7e6 f2f3 d7d5
;
d2d3 e7e6 f2f3 f7f5
;
d2d3 e7e6 f2f3 g7g5
;
d2d3 e7e6 f2f3 h7h5
;
d2d3 e7e6 g2g3 a7a6
;
d2d3 e7e6 g2g3 b7b6
;
d2d3 e7e6 g2g3 c7c6
;
d2d3 e7e6 g2g3 d7d6
;
d2d3 e7e6 g2g3 f7f6
;
d2d3 e7e6 g2g3 g7g6
;
d2d3 e7e6 g2g3 h7h6
;
d2d3 e7e6 g2g3 a7a5
;
d2d3 e7e6 g2g3 b7b5
;
d2d3 e7e6 g2g3 c7c5
;
d2d3 e7e6 g2g3 d7d5
;
d2d3 e7e6 g2g3 f7f5
;
d2d3 e7e6 g2g3 g7g5
;
d2d3 e7e6 g2g3 h7h5
;
d2d3 e7e6 h2h3 a7a6
;
d2d3 e7e6 h2h3 b7b6
;
d2d3 e7e6 h2h3 c7c6
;
d2d3 e7e6 h2h3 d7d6
;
d2d3 e7e6 h2h3 f7f6
;
d2d3 e7e6 h2h3 g7g6
;
d2d3 e7e6 h2h3 h7h6
;
d2d3 e7e6 h2h3 a7a5
;
d2d3 e7e6 h2h3 b7b5
;
d2d3 e7e6 h2h3 c7c5
;
d2d3 e7e6 h2h3 d7d5
;
d2d3 e7e6 h2h3 f7f5
;
d2d3 e7e6 h2h3 g7g5
;
d2d3 e7e6 h2h3 h7h5
;
d2d3 e7e6 a2a4 a7a6
;
d2d3 e7e6 a2a4 b7b6
;
d2d3 e7e6 a2a4 c7c6
;
d2d3 e7e6 a2a4 d7d6
;
d2d3 e7e6 a2a4 f7f6
;
d2d3 e7e6 a2a4 g7g6
;
d2d3 e7e6 a2a4 h7h6
;
d2d3 e7e6 a2a4 a7a5
;
d2d3 e7e6 a2a4 b7b5
;
d2d3 e7e6 a2a4 c7c5
;
d2d3 e7e6 a2a4 d7d5
;
d2d3 e7e6 a2a4 f7f5
;
d2d3 e7e6 a2a4 g7g5
;
d2d3 e7e6 a2a4 h7h5
;
d2d3 e7e6 b2b4 a7a6
;
d2d3 e7e6 b2b4 b7b6
;
d2d3 e7e6 b2b4 c7c6
;
d2d3 e7e6 b2b4 d7d6
;
d2d3 e7e6 b2b4 f7f6
;
d2d3 e7e6 b2b4 g7g6
;
d2d3 e7e6 b2b4 h7h6
;
d2d3 e7e6 b2b4 a7a5
;
d2d3 e7e6 b2b4 b7b5
;
d2d3 e7e6 b2b4 c7c5
;
d2d3 e7e6 b2b4 d7d5
;
d2d3 e7e6 b2b4 f7f5
;
d2d3 e7e6 b2b4 g7g5
;
d2d3 e7e6 b2b4 h7h5
;
d2d3 e7e6 c2c4 a7a6
;
d2d3 e7e6 c2c4 b7b6
;
d2d3 e7e6 c2c4 c7c6
;
d2d3 e7e6 c2c4 d7d6
;
d2d3 e7e6 c2c4 f7f6
;
d2d3 e7e6 c2c4 g7g6
;
d2d3 e7e6 c2c4 h7h6
;
d2d3 e7e6 c2c4 a7a5
;
d2d3 e7e6 c2c4 b7b5
;
d2d3 e7e6 c2c4 c7c5
;
d2d3 e7e6 c2c4 d7d5
;
d2d3 e7e6 c2c4 f7f5
;
d2d3 e7e6 c2c4 g7g5
;
d2d3 e7e6 c2c4 h7h5
;
d2d3 e7e6 e2e4 a7a6
;
d2d3 e7e6 e2e4 b7b6
;
d2d3 e7e6 e2e4 c7c6
;
d2d3 e7e6 e2e4 d7d6
;
d2d3 e7e6 e2e4 f7f6
;
d2d3 e7e6 e2e4 g7g6
;
d2d3 e7e6 e2e4 h7h6
;
d2d3 e7e6 e2e4 a7a5
;
d2d3 e7e6 e2e4 b7b5
;
d2d3 e7e6 e2e4 c7c5
;
d2d3 e7e6 e2e4 d7d5
;
d2d3 e7e6 e2e4 f7f5
;
d2d3 e7e6 e2e4 g7g5
;
d2d3 e7e6 e2e4 h7h5
;
d2d3 e7e6 f2f4 a7a6
;
d2d3 e7e6 f2f4 b7b6
;
d2d3 e7e6 f2f4 c7c6
;
d2d3 e7e6 f2f4 d7d6
;
d2d3 e7e6 f2f4 f7f6
;
d2d3 e7e6 f2f4 g7g6
;
d2d3 e7e6 f2f4 h7h6
;
d2d3 e7e6 f2f4 a7a5
;
d2d3 e7e6 f2f4 b7b5
;
d2d3 e7e6 f2f4 c7c5
;
d2d3 e7e6 f2f4 d7d5
;
d2d3 e7e6 f2f4 f7f5
;
d2d3 e7e6 f2f4 g7g5
;
d2d3 e7e6 f2f4 h7h5
;
d2d3 e7e6 g2g4 a7a6
;
d2d3 e7e6 g2g4 b7b6
;
d2d3 e7e6 g2g4 c7c6
;
d2d3 e7e6 g2g4 d7d6
;
d2d3 e7e6 g2g4 f7f6
;
d2d3 e7e6 g2g4 g7g6
;
d2d3 e7e6 g2g4 h7h6
;
d2d3 e7e6 g2g4 a7a5
;
d2d3 e7e6 g2g4 b7b5
;
d2d3 e7e6 g2g4 c7c5
;
d2d3 e7e6 g2g4 d7d5
;
d2d3 e7e6 g2g4 f7f5
;
d2d3 e7e6 g2g4 g7g5
;
d2d3 e7e6 g2g4 h7h5
;
d2d3 e7e6 h2h4 a7a6
;
d2d3 e7e6 h2h4 b7b6
;
d2d3 e7e6 h2h4 c7c6
;
d2d3 e7e6 h2h4 d7d6
;
d2d3 e7e6 h2h4 f7f6
;
d2d3 e7e6 h2h4 g7g6
;
d2d3 e7e6 h2h4 h7h6
;
d2d3 e7e6 h2h4 a7a5
;
d2d3 e7e6 h2h4 b7b5
;
d2d3 e7e6 h2h4 c7c5
;
d2d3 e7e6 h2h4 d7d5
;
d2d3 e7e6 h2h4 f7f5
;
d2d3 e7e6 h2h4 g7g5
;
d2d3 e7e6 h2h4 h7h5
;
d2d3 f7f6 a2a3 a7a6
;
d2d3 f7f6 a2a3 b7b6
;
d2d3 f7f6 a2a3 c7c6
;
d2d3 f7f6 a2a3 d7d6
;
d2d3 f7f6 a2a3 e7e6
;
d2d3 f7f6 a2a3 g7g6
;
d2d3 f7f6 a2a3 h7h6
;
d2d3 f7f6 a2a3 a7a5
;
d2d3 f7f6 a2a3 b7b5
;
d2d3 f7f6 a2a3 c7c5
;
d2d3 f7f6 a2a3 d7d5
;
d2d3 f7f6 a2a3 e7e5
;
d2d3 f7f6 a2a3 g7g5
;
d2d3 f7f6 a2a3 h7h5
;
d2d3 f7f6 b2b3 a7a6
;
d2d3 f7f6 b2b3 b7b6
;
d2d3 f7f6 b2b3 c7c6
;
d2d3 f7f6 b2b3 d7d6
;
d2d3 f7f6 b2b3 e7e6
;
d2d3 f7f6 b2b3 g7g6
;
d2d3 f7f6 b2b3 h7h6
;
d2d3 f7f6 b2b3 a7a5
;
d2d3 f7f6 b2b3 b7b5
;
d2d3 f7f6 b2b3 c7c5
;
d2d3 f7f6 b2b3 d7d5
;
d2d3 f7f6 b2b3 e7e5
;
d2d3 f7f6 b2b3 g7g5
;
d2d3 f7f6 b2b3 h7h5
;
d2d3 f7f6 c2c3 a7a6
;
d2d3 f7f6 c2c3 b7b6
;
d2d3 f7f6 c2c3 c7c6
;
d2d3 f7f6 c2c3 d7d6
;
d2d3 f7f6 c2c3 e7e6
;
d2d3 f7f6 c2c3 g7g6
;
d2d3 f7f6 c2c3 h7h6
;
d2d3 f7f6 c2c3 a7a5
;
d2d3 f7f6 c2c3 b7b5
;
d2d3 f7f6 c2c3 c7c5
;
d2d3 f7f6 c2c3 d7d5
;
d2d3 f7f6 c2c3 e7e5
;
d2d3 f7f6 c2c3 g7g5
;
d2d3 f7f6 c2c3 h7h5
;
d2d3 f7f6 e2e3 a7a6
;
d2d3 f7f6 e2e3 b7b6
;
d2d3 f7f6 e2e3 c7c6
;
d2d3 f7f6 e2e3 d7d6
;
d2d3 f7f6 e2e3 e7e6
;
d2d3 f7f6 e2e3 g7g6
;
d2d3 f7f6 e2e3 h7h6
;
d2d3 f7f6 e2e3 a7a5
;
d2d3 f7f6 e2e3 b7b5
;
d2d3 f7f6 e2e3 c7c5
;
d2d3 f7f6 e2e3 d7d5
;
d2d3 f7f6 e2e3 e7e5
;
d2d3 f7f6 e2e3 g7g5
;
d2d3 f7f6 e2e3 h7h5
;
d2d3 f7f6 f2f3 a7a6
;
d2d3 f7f6 f2f3 b7b6
;
d2d3 f7f6 f2f3 c7c6
;
d2d3 f7f6 f2f3 d7d6
;
d2d3 f7f6 f2f3 e7e6
;
d2d3 f7f6 f2f3 g7g6
;
d2d3 f7f6 f2f3 h7h6
;
d2d3 f7f6 f2f3 a7a5
;
d2d3 f7f6 f2f3 b7b5
;
d2d3 f7f6 f2f3 c7c5
;
d2d3 f7f6 f2f3 d7d5
;
d2d3 f7f6 f2f3 e7e5
;
d2d3 f7f6 f2f3 g7g5
;
d2d3 f7f6 f2f3 h7h5
;
d2d3 f7f6 g2g3 a7a6
;
d2d3 f7f6 g2g3 b7b6
;
d2d3 f7f6 g2g3 c7c6
;
d2d3 f7f6 g2g3 d7d6
;
d2d3 f7f6 g2g3 e7e6
;
d2d3 f7f6 g2g3 g7g6
;
d2d3 f7f6 g2g3 h7h6
;
d2d3 f7f6 g2g3 a7a5
;
d2d3 f7f6 g2g3 b7b5
;
d2d3 f7f6 g2g3 c7c5
;
d2d3 f7f6 g2g3 d7d5
;
d2d3 f7f6 g2g3 e7e5
;
d2d3 f7f6 g2g3 g7g5
;
d2d3 f7f6 g2g3 h7h5
;
d2d3 f7f6 h2h3 a7a6
;
d2d3 f7f6 h2h3 b7b6
;
d2d3 f7f6 h2h3 c7c6
;
d2d3 f7f6 h2h3 d7d6
;
d2d3 f7f6 h2h3 e7e6
;
d2d3 f7f6 h2h3 g7g6
;
d2d3 f7f6 h2h3 h7h6
;
d2d3 f7f6 h2h3 a7a5
;
d2d3 f7f6 h2h3 b7b5
;
d2d3 f7f6 h2h3 c7c5
;
d2d3 f7f6 h2h3 d7d5
;
d2d3 f7f6 h2h3 e7e5
;
d2d3 f7f6 h2h3 g7g5
;
d2d3 f7f6 h2h3 h7h5
;
d2d3 f7f6 a2a4 a7a6
;
d2d3 f7f6 a2a4 b7b6
;
d2d3 f7f6 a2a4 c7c6
;
d2d3 f7f6 a2a4 d7d6
;
d2d3 f7f6 a2a4 e7e6
;
d2d3 f7f6 a2a4 g7g6
;
d2d3 f7f6 a2a4 h7h6
;
d2d3 f7f6 a2a4 a7a5
;
d2d3 f7f6 a2a4 b7b5
;
d2d3 f7f6 a2a4 c7c5
;
d2d3 f7f6 a2a4 d7d5
;
d2d3 f7f6 a2a4 e7e5
;
d2d3 f7f6 a2a4 g7g5
;
d2d3 f7f6 a2a4 h7h5
;
d2d3 f7f6 b2b4 a7a6
;
d2d3 f7f6 b2b4 b7b6
;
d2d3 f7f6 b2b4 c7c6
;
d2d3 f7f6 b2b4 d7d6
;
d2d3 f7f6 b2b4 e7e6
;
d2d3 f7f6 b2b4 g7g6
;
d2d3 f7f6 b2b4 h7h6
;
d2d3 f7f6 b2b4 a7a5
;
d2d3 f7f6 b2b4 b7b5
;
d2d3 f7f6 b2b4 c7c5
;
d2d3 f7f6 b2b4 d7d5
;
d2d3 f7f6 b2b4 e7e5
;
d2d3 f7f6 b2b4 g7g5
;
d2d3 f7f6 b2b4 h7h5
;
d2d3 f7f6 c2c4 a7a6
;
d2d3 f7f6 c2c4 b7b6
;
d2d3 f7f6 c2c4 c7c6
;
d2d3 f7f6 c2c4 d7d6
;
d2d3 f7f6 c2c4 e7e6
;
d2d3 f7f6 c2c4 g7g6
;
d2d3 f7f6 c2c4 h7h6
;
d2d3 f7f6 c2c4 a7a5
;
d2d3 f7f6 c2c4 b7b5
;
d2d3 f7f6 c2c4 c7c5
;
d2d3 f7f6 c2c4 d7d5
;
d2d3 f7f6 c2c4 e7e5
;
d2d3 f7f6 c2c4 g7g5
;
d2d3 f7f6 c2c4 h7h5
;
d2d3 f7f6 e2e4 a7a6
;
d2d3 f7f6 e2e4 b7b6
;
d2d3 f7f6 e2e4 c7c6
;
d2d3 f7f6 e2e4 d7d6
;
d2d3 f7f6 e2e4 e7e6
;
d2d3 f7f6 e2e4 g7g6
;
d2d3 f7f6 e2e4 h7h6
;
d2d3 f7f6 e2e4 a7a5
;
d2d3 f7f6 e2e4 b7b5
;
d2d3 f7f6 e2e4 c7c5
;
d2d3 f7f6 e2e4 d7d5
;
d2d3 f7f6 e2e4 e7e5
;
d2d3 f7f6 e2e4 g7g5
;
d2d3 f7f6 e2e4 h7h5
;
d2d3 f7f6 f2f4 a7a6
;
d2d3 f7f6 f2f4 b7b6
;
d2d3 f7f6 f2f4 c7c6
;
d2d3 f7f6 f2f4 d7d6
;
d2d3 f7f6 f2f4 e7e6
;
d2d3 f7f6 f2f4 g7g6
;
d2d3 f7f6 f2f4 h7h6
;
d2d3 f7f6 f2f4 a7a5
;
d2d3 f7f6 f2f4 b7b5
;
d2d3 f7f6 f2f4 c7c5
;
d2d3 f7f6 f2f4 d7d5
;
d2d3 f7f6 f2f4 e7e5
;
d2d3 f7f6 f2f4 g7g5
;
d2d3 f7f6 f2f4 h7h5
;
d2d3 f7f6 g2g4 a7a6
;
d2d3 f7f6 g2g4 b7b6
;
d2d3 f7f6 g2g4 c7c6
;
d2d3 f7f6 g2g4 d7d6
;
d2d3 f7f6 g2g4 e7e6
;
d2d3 f7f6 g2g4 g7g6
;
d2d3 f7f6 g2g4 h7h6
;
d2d3 f7f6 g2g4 a7a5
;
d2d3 f7f6 g2g4 b7b5
;
d2d3 f7f6 g2g4 c7c5
;
d2d3 f7f6 g2g4 d7d5
;
d2d3 f7f6 g2g4 e7e5
;
d2d3 f7f6 g2g4 g7g5
;
d2d3 f7f6 g2g4 h7h5
;
d2d3 f7f6 h2h4 a7a6
;
d2d3 f7f6 h2h4 b7b6
;
d2d3 f7f6 h2h4 c7c6
;
d2d3 f7f6 h2h4 d7d6
;
d2d3 f7f6 h2h4 e7e6
;
d2d3 f7f6 h2h4 g7g6
;
d2d3 f7f6 h2h4 h7h6
;
d2d3 f7f6 h2h4 a7a5
;
d2d3 f7f6 h2h4 b7b5
;
d2d3 f7f6 h2h4 c7c5
;
d2d3 f7f6 h2h4 d7d5
;
d2d3 f7f6 h2h4 e7e5
;
d2d3 f7f6 h2h4 g7g5
;
d2d3 f7f6 h2h4 h7h5
;
d2d3 g7g6 a2a3 a7a6
;
d2d3 g7g6 a2a3 b7b6
;
d2d3 g7g6 a2a3 c7c6
;
d2d3 g7g6 a2a3 d7d6
;
d2d3 g7g6 a2a3 e7e6
;
d2d3 g7g6 a2a3 f7f6
;
d2d3 g7g6 a2a3 h7h6
;
d2d3 g7g6 a2a3 a7a5
;
d2d3 g7g6 a2a3 b7b5
;
d2d3 g7g6 a2a3 c7c5
;
d2d3 g7g6 a2a3 d7d5
;
d2d3 g7g6 a2a3 e7e5
;
d2d3 g7g6 a2a3 f7f5
;
d2d3 g7g6 a2a3 h7h5
;
d2d3 g7g6 b2b3 a7a6
;
d2d3 g7g6 b2b3 b7b6
;
d2d3 g7g6 b2b3 c7c6
;
d2d3 g7g6 b2b3 d7d6
;
d2d3 g7g6 b2b3 e7e6
;
d2d3 g7g6 b2b3 f7f6
;
d2d3 g7g6 b2b3 h7h6
;
d2d3 g7g6 b2b3 a7a5
;
d2d3 g7g6 b2b3 b7b5
;
d2d3 g7g6 b2b3 c7c5
;
d2d3 g7g6 b2b3 d7d5
;
d2d3 g7g6 b2b3 e7e5
;
d2d3 g7g6 b2b3 f7f5
;
d2d3 g7g6 b2b3 h7h5
;
d2d3 g7g6 c2c3 a7a6
;
d2d3 g7g6 c2c3 b7b6
;
d2d3 g7g6 c2c3 c7c6
;
d2d3 g7g6 c2c3 d7d6
;
d2d3 g7g6 c2c3 e7e6
;
d2d3 g7g6 c2c3 f7f6
;
d2d3 g7g6 c2c3 h7h6
;
d2d3 g7g6 c2c3 a7a5
;
d2d3 g7g6 c2c3 b7b5
;
d2d3 g7g6 c2c3 c7c5
;
d2d3 g7g6 c2c3 d7d5
;
d2d3 g7g6 c2c3 e7e5
;
d2d3 g7g6 c2c3 f7f5
;
d2d3 g7g6 c2c3 h7h5
;
d2d3 g7g6 e2e3 a7a6
;
d2d3 g7g6 e2e3 b7b6
;
d2d3 g7g6 e2e3 c7c6
;
d2d3 g7g6 e2e3 d7d6
;
d2d3 g7g6 e2e3 e7e6
;
d2d3 g7g6 e2e3 f7f6
;
d2d3 g7g6 e2e3 h7h6
;
d2d3 g7g6 e2e3 a7a5
;
d2d3 g7g6 e2e3 b7b5
;
d2d3 g7g6 e2e3 c7c5
;
d2d3 g7g6 e2e3 d7d5
;
d2d3 g7g6 e2e3 e7e5
;
d2d3 g7g6 e2e3 f7f5
;
d2d3 g7g6 e2e3 h7h5
;
d2d3 g7g6 f2f3 a7a6
;
d2d3 g7g6 f2f3 b7b6
;
d2d3 g7g6 f2f3 c7c6
;
d2d3 g7g6 f2f3 d7d6
;
d2d3 g7g6 f2f3 e7e6
;
d2d3 g7g6 f2f3 f7f6
;
d2d3 g7g6 f2f3 h7h6
;
d2d3 g7g6 f2f3 a7a5
;
d2d3 g7g6 f2f3 b7b5
;
d2d3 g7g6 f2f3 c7c5
;
d2d3 g7g6 f2f3 d7d5
;
d2d3 g7g6 f2f3 e7e5
;
d2d3 g7g6 f2f3 f7f5
;
d2d3 g7g6 f2f3 h7h5
;
d2d3 g7g6 g2g3 a7a6
;
d2d3 g7g6 g2g3 b7b6
;
d2d3 g7g6 g2g3 c7c6
;
d2d3 g7g6 g2g3 d7d6
;
d2d3 g7g6 g2g3 e7e6
;
d2d3 g7g6 g2g3 f7f6
;
d2d3 g7g6 g2g3 h7h6
;
d2d3 g7g6 g2g3 a7a5
;
d2d3 g7g6 g2g3 b7b5
;
d2d3 g7g6 g2g3 c7c5
;
d2d3 g7g6 g2g3 d7d5
;
d2d3 g7g6 g2g3 e7e5
;
d2d3 g7g6 g2g3 f7f5
;
d2d3 g7g6 g2g3 h7h5
;
d2d3 g7g6 h2h3 a7a6
;
d2d3 g7g6 h2h3 b7b6
;
d2d3 g7g6 h2h3 c7c6
;
d2d3 g7g6 h2h3 d7d6
;
d2d3 g7g6 h2h3 e7e6
;
d2d3 g7g6 h2h3 f7f6
;
d2d3 g7g6 h2h3 h7h6
;
d2d3 g7g6 h2h3 a7a5
;
d2d3 g7g6 h2h3 b7b5
;
d2d3 g7g6 h2h3 c7c5
;
d2d3 g7g6 h2h3 d7d5
;
d2d3 g7g6 h2h3 e7e5
;
d2d3 g7g6 h2h3 f7f5
;
d2d3 g7g6 h2h3 h7h5
;
d2d3 g7g6 a2a4 a7a6
;
d2d3 g7g6 a2a4 b7b6
;
d2d3 g7g6 a2a4 c7c6
;
d2d3 g7g6 a2a4 d7d6
;
d2d3 g7g6 a2a4 e7e6
;
d2d3 g7g6 a2a4 f7f6
;
d2d3 g7g6 a2a4 h7h6
;
d2d3 g7g6 a2a4 a7a5
;
d2d3 g7g6 a2a4 b7b5
;
d2d3 g7g6 a2a4 c7c5
;
d2d3 g7g6 a2a4 d7d5
;
d2d3 g7g6 a2a4 e7e5
;
d2d3 g7g6 a2a4 f7f5
;
d2d3 g7g6 a2a4 h7h5
;
d2d3 g7g6 b2b4 a7a6
;
d2d3 g7g6 b2b4 b7b6
;
d2d3 g7g6 b2b4 c7c6
;
d2d3 g7g6 b2b4 d7d6
;
d2d3 g7g6 b2b4 e7e6
;
d2d3 g7g6 b2b4 f7f6
;
d2d3 g7g6 b2b4 h7h6
;
d2d3 g7g6 b2b4 a7a5
;
d2d3 g7g6 b2b4 b7b5
;
d2d3 g7g6 b2b4 c7c5
;
d2d3 g7g6 b2b4 d7d5
;
d2d3 g7g6 b2b4 e7e5
;
d2d3 g7g6 b2b4 f7f5
;
d2d3 g7g6 b2b4 h7h5
;
d2d3 g7g6 c2c4 a7a6
;
d2d3 g7g6 c2c4 b7b6
;
d2d3 g7g6 c2c4 c7c6
;
d2d3 g7g6 c2c4 d7d6
;
d2d3 g7g6 c2c4 e7e6
;
d2d3 g7g6 c2c4 f7f6
;
d2d3 g7g6 c2c4 h7h6
;
d2d3 g7g6 c2c4 a7a5
;
d2d3 g7g6 c2c4 b7b5
;
d2d3 g7g6 c2c4 c7c5
;
d2d3 g7g6 c2c4 d7d5
;
d2d3 g7g6 c2c4 e7e5
;
d2d3 g7g6 c2c4 f7f5
;
d2d3 g7g6 c2c4 h7h5
;
d2d3 g7g6 e2e4 a7a6
;
d2d3 g7g6 e2e4 b7b6
;
d2d3 g7g6 e2e4 c7c6
;
d2d3 g7g6 e2e4 d7d6
;
d2d3 g7g6 e2e4 e7e6
;
d2d3 g7g6 e2e4 f7f6
;
d2d3 g7g6 e2e4 h7h6
;
d2d3 g7g6 e2e4 a7a5
;
d2d3 g7g6 e2e4 b7b5
;
d2d3 g7g6 e2e4 c7c5
;
d2d3 g7g6 e2e4 d7d5
;
d2d3 g7g6 e2e4 e7e5
;
d2d3 g7g6 e2e4 f7f5
;
d2d3 g7g6 e2e4 h7h5
;
d2d3 g7g6 f2f4 a7a6
;
d2d3 g7g6 f2f4 b7b6
;
d2d3 g7g6 f2f4 c7c6
;
d2d3 g7g6 f2f4 d7d6
;
d2d3 g7g6 f2f4 e7e6
;
d2d3 g7g6 f2f4 f7f6
;
d2d3 g7g6 f2f4 h7h6
;
d2d3 g7g6 f2f4 a7a5
;
d2d3 g7g6 f2f4 b7b5
;
d2d3 g7g6 f2f4 c7c5
;
d2d3 g7g6 f2f4 d7d5
;
d2d3 g7g6 f2f4 e7e5
;
d2d3 g7g6 f2f4 f7f5
;
d2d3 g7g6 f2f4 h7h5
;
d2d3 g7g6 g2g4 a7a6
;
d2d3 g7g6 g2g4 b7b6
;
d2d3 g7g6 g2g4 c7c6
;
d2d3 g7g6 g2g4 d7d6
;
d2d3 g7g6 g2g4 e7e6
;
d2d3 g7g6 g2g4 f7f6
;
d2d3 g7g6 g2g4 h7h6
;
d2d3 g7g6 g2g4 a7a5
;
d2d3 g7g6 g2g4 b7b5
;
d2d3 g7g6 g2g4 c7c5
;
d2d3 g7g6 g2g4 d7d5
;
d2d3 g7g6 g2g4 e7e5
;
d2d3 g7g6 g2g4 f7f5
;
d2d3 g7g6 g2g4 h7h5
;
d2d3 g7g6 h2h4 a7a6
;
d2d3 g7g6 h2h4 b7b6
;
d2d3 g7g6 h2h4 c7c6
;
d2d3 g7g6 h2h4 d7d6
;
d2d3 g7g6 h2h4 e7e6
;
d2d3 g7g6 h2h4 f7f6
;
d2d3 g7g6 h2h4 h7h6
;
d2d3 g7g6 h2h4 a7a5
;
d2d3 g7g6 h2h4 b7b5
;
d2d3 g7g6 h2h4 c7c5
;
d2d3 g7g6 h2h4 d7d5
;
d2d3 g7g6 h2h4 e7e5
;
d2d3 g7g6 h2h4 f7f5
;
d2d3 g7g6 h2h4 h7h5
;
d2d3 h7h6 a2a3 a7a6
;
d2d3 h7h6 a2a3 b7b6
;
d2d3 h7h6 a2a3 c7c6
;
d2d3 h7h6 a2a3 d7d6
;
d2d3 h7h6 a2a3 e7e6
;
d2d3 h7h6 a2a3 f7f6
;
d2d3 h7h6 a2a3 g7g6
;
d2d3 h7h6 a2a3 a7a5
;
d2d3 h7h6 a2a3 b7b5
;
d2d3 h7h6 a2a3 c7c5
;
d2d3 h7h6 a2a3 d7d5
;
d2d3 h7h6 a2a3 e7e5
;
d2d3 h7h6 a2a3 f7f5
;
d2d3 h7h6 a2a3 g7g5
;
d2d3 h7h6 b2b3 a7a6
;
d2d3 h7h6 b2b3 b7b6
;
d2d3 h7h6 b2b3 c7c6
;
d2d3 h7h6 b2b3 d7d6
;
d2d3 h7h6 b2b3 e7e6
;
d2d3 h7h6 b2b3 f7f6
;
d2d3 h7h6 b2b3 g7g6
;
d2d3 h7h6 b2b3 a7a5
;
d2d3 h7h6 b2b3 b7b5
;
d2d3 h7h6 b2b3 c7c5
;
d2d3 h7h6 b2b3 d7d5
;
d2d3 h7h6 b2b3 e7e5
;
d2d3 h7h6 b2b3 f7f5
;
d2d3 h7h6 b2b3 g7g5
;
d2d3 h7h6 c2c3 a7a6
;
d2d3 h7h6 c2c3 b7b6
;
d2d3 h7h6 c2c3 c7c6
;
d2d3 h7h6 c2c3 d7d6
;
d2d3 h7h6 c2c3 e7e6
;
d2d3 h7h6 c2c3 f7f6
;
d2d3 h7h6 c2c3 g7g6
;
d2d3 h7h6 c2c3 a7a5
;
d2d3 h7h6 c2c3 b7b5
;
d2d3 h7h6 c2c3 c7c5
;
d2d3 h7h6 c2c3 d7d5
;
d2d3 h7h6 c2c3 e7e5
;
d2d3 h7h6 c2c3 f7f5
;
d2d3 h7h6 c2c3 g7g5
;
d2d3 h7h6 e2e3 a7a6
;
d2d3 h7h6 e2e3 b7b6
;
d2d3 h7h6 e2e3 c7c6
;
d2d3 h7h6 e2e3 d7d6
;
d2d3 h7h6 e2e3 e7e6
;
d2d3 h7h6 e2e3 f7f6
;
d2d3 h7h6 e2e3 g7g6
;
d2d3 h7h6 e2e3 a7a5
;
d2d3 h7h6 e2e3 b7b5
;
d2d3 h7h6 e2e3 c7c5
;
d2d3 h7h6 e2e3 d7d5
;
d2d3 h7h6 e2e3 e7e5
;
d2d3 h7h6 e2e3 f7f5
;
d2d3 h7h6 e2e3 g7g5
;
d2d3 h7h6 f2f3 a7a6
;
d2d3 h7h6 f2f3 b7b6
;
d2d3 h7h6 f2f3 c7c6
;
d2d3 h7h6 f2f3 d7d6
;
d2d3 h7h6 f2f3 e7e6
;
d2d3 h7h6 f2f3 f7f6
;
d2d3 h7h6 f2f3 g7g6
;
d2d3 h7h6 f2f3 a7a5
;
d2d3 h7h6 f2f3 b7b5
;
d2d3 h7h6 f2f3 c7c5
;
d2d3 h7h6 f2f3 d7d5
;
d2d3 h7h6 f2f3 e7e5
;
d2d3 h7h6 f2f3 f7f5
;
d2d3 h7h6 f2f3 g7g5
;
d2d3 h7h6 g2g3 a7a6
;
d2d3 h7h6 g2g3 b7b6
;
d2d3 h7h6 g2g3 c7c6
;
d2d3 h7h6 g2g3 d7d6
;
d2d3 h7h6 g2g3 e7e6
;
d2d3 h7h6 g2g3 f7f6
;
d2d3 h7h6 g2g3 g7g6
;
d2d3 h7h6 g2g3 a7a5
;
d2d3 h7h6 g2g3 b7b5
;
d2d3 h7h6 g2g3 c7c5
;
d2d3 h7h6 g2g3 d7d5
;
d2d3 h7h6 g2g3 e7e5
;
d2d3 h7h6 g2g3 f7f5
;
d2d3 h7h6 g2g3 g7g5
;
d2d3 h7h6 h2h3 a7a6
;
d2d3 h7h6 h2h3 b7b6
;
d2d3 h7h6 h2h3 c7c6
;
d2d3 h7h6 h2h3 d7d6
;
d2d3 h7h6 h2h3 e7e6
;
d2d3 h7h6 h2h3 f7f6
;
d2d3 h7h6 h2h3 g7g6
;
d2d3 h7h6 h2h3 a7a5
;
d2d3 h7h6 h2h3 b7b5
;
d2d3 h7h6 h2h3 c7c5
;
d2d3 h7h6 h2h3 d7d5
;
d2d3 h7h6 h2h3 e7e5
;
d2d3 h7h6 h2h3 f7f5
;
d2d3 h7h6 h2h3 g7g5
;
d2d3 h7h6 a2a4 a7a6
;
d2d3 h7h6 a2a4 b7b6
;
d2d3 h7h6 a2a4 c7c6
;
d2d3 h7h6 a2a4 d7d6
;
d2d3 h7h6 a2a4 e7e6
;
d2d3 h7h6 a2a4 f7f6
;
d2d3 h7h6 a2a4 g7g6
;
d2d3 h7h6 a2a4 a7a5
;
d2d3 h7h6 a2a4 b7b5
;
d2d3 h7h6 a2a4 c7c5
;
d2d3 h7h6 a2a4 d7d5
;
d2d3 h7h6 a2a4 e7e5
;
d2d3 h7h6 a2a4 f7f5
;
d2d3 h7h6 a2a4 g7g5
;
d2d3 h7h6 b2b4 a7a6
;
d2d3 h7h6 b2b4 b7b6
;
d2d3 h7h6 b2b4 c7c6
;
d2d3 h7h6 b2b4 d7d6
;
d2d3 h7h6 b2b4 e7e6
;
d2d3 h7h6 b2b4 f7f6
;
d2d3 h7h6 b2b4 g7g6
;
d2d3 h7h6 b2b4 a7a5
;
d2d3 h7h6 b2b4 b7b5
;
d2d3 h7h6 b2b4 c7c5
;
d2d3 h7h6 b2b4 d7d5
;
d2d3 h7h6 b2b4 e7e5
;
d2d3 h7h6 b2b4 f7f5
;
d2d3 h7h6 b2b4 g7g5
;
d2d3 h7h6 c2c4 a7a6
;
d2d3 h7h6 c2c4 b7b6
;
d2d3 h7h6 c2c4 c7c6
;
d2d3 h7h6 c2c4 d7d6
;
d2d3 h7h6 c2c4 e7e6
;
d2d3 h7h6 c2c4 f7f6
;
d2d3 h7h6 c2c4 g7g6
;
d2d3 h7h6 c2c4 a7a5
;
d2d3 h7h6 c2c4 b7b5
;
d2d3 h7h6 c2c4 c7c5
;
d2d3 h7h6 c2c4 d7d5
;
d2d3 h7h6 c2c4 e7e5
;
d2d3 h7h6 c2c4 f7f5
;
d2d3 h7h6 c2c4 g7g5
;
d2d3 h7h6 e2e4 a7a6
;
d2d3 h7h6 e2e4 b7b6
;
d2d3 h7h6 e2e4 c7c6
;
d2d3 h7h6 e2e4 d7d6
;
d2d3 h7h6 e2e4 e7e6
;
d2d3 h7h6 e2e4 f7f6
;
d2d3 h7h6 e2e4 g7g6
;
d2d3 h7h6 e2e4 a7a5
;
d2d3 h7h6 e2e4 b7b5
;
d2d3 h7h6 e2e4 c7c5
;
d2d3 h7h6 e2e4 d7d5
;
d2d3 h7h6 e2e4 e7e5
;
d2d3 h7h6 e2e4 f7f5
;
d2d3 h7h6 e2e4 g7g5
;
d2d3 h7h6 f2f4 a7a6
;
d2d3 h7h6 f2f4 b7b6
;
d2d3 h7h6 f2f4 c7c6
;
d2d3 h7h6 f2f4 d7d6
;
d2d3 h7h6 f2f4 e7e6
;
d2d3 h7h6 f2f4 f7f6
;
d2d3 h7h6 f2f4 g7g6
;
d2d3 h7h6 f2f4 a7a5
;
d2d3 h7h6 f2f4 b7b5
;
d2d3 h7h6 f2f4 c7c5
;
d2d3 h7h6 f2f4 d7d5
;
d2d3 h7h6 f2f4 e7e5
;
d2d3 h7h6 f2f4 f7f5
;
d2d3 h7h6 f2f4 g7g5
;
d2d3 h7h6 g2g4 a7a6
;
d2d3 h7h6 g2g4 b7b6
;
d2d3 h7h6 g2g4 c7c6
;
d2d3 h7h6 g2g4 d7d6
;
d2d3 h7h6 g2g4 e7e6
;
d2d3 h7h6 g2g4 f7f6
;
d2d3 h7h6 g2g4 g7g6
;
d2d3 h7h6 g2g4 a7a5
;
d2d3 h7h6 g2g4 b7b5
;
d2d3 h7h6 g2g4 c7c5
;
d2d3 h7h6 g2g4 d7d5
;
d2d3 h7h6 g2g4 e7e5
;
d2d3 h7h6 g2g4 f7f5
;
d2d3 h7h6 g2g4 g7g5
;
d2d3 h7h6 h2h4 a7a6
;
d2d3 h7h6 h2h4 b7b6
;
d2d3 h7h6 h2h4 c7c6
;
d2d3 h7h6 h2h4 d7d6
;
d2d3 h7h6 h2h4 e7e6
;
d2d3 h7h6 h2h4 f7f6
;
d2d3 h7h6 h2h4 g7g6
;
d2d3 h7h6 h2h4 a7a5
;
d2d3 h7h6 h2h4 b7b5
;
d2d3 h7h6 h2h4 c7c5
;
d2d3 h7h6 h2h4 d7d5
;
d2d3 h7h6 h2h4 e7e5
;
d2d3 h7h6 h2h4 f7f5
;
d2d3 h7h6 h2h4 g7g5
;
d2d3 a7a5 a2a3 b7b6
;
d2d3 a7a5 a2a3 c7c6
;
d2d3 a7a5 a2a3 d7d6
;
d2d3 a7a5 a2a3 e7e6
;
d2d3 a7a5 a2a3 f7f6
;
d2d3 a7a5 a2a3 g7g6
;
d2d3 a7a5 a2a3 h7h6
;
d2d3 a7a5 a2a3 b7b5
;
d2d3 a7a5 a2a3 c7c5
;
d2d3 a7a5 a2a3 d7d5
;
d2d3 a7a5 a2a3 e7e5
;
d2d3 a7a5 a2a3 f7f5
;
d2d3 a7a5 a2a3 g7g5
;
d2d3 a7a5 a2a3 h7h5
;
d2d3 a7a5 b2b3 b7b6
;
d2d3 a7a5 b2b3 c7c6
;
d2d3 a7a5 b2b3 d7d6
;
d2d3 a7a5 b2b3 e7e6
;
d2d3 a7a5 b2b3 f7f6
;
d2d3 a7a5 b2b3 g7g6
;
d2d3 a7a5 b2b3 h7h6
;
d2d3 a7a5 b2b3 b7b5
;
d2d3 a7a5 b2b3 c7c5
;
d2d3 a7a5 b2b3 d7d5
;
d2d3 a7a5 b2b3 e7e5
;
d2d3 a7a5 b2b3 f7f5
;
d2d3 a7a5 b2b3 g7g5
;
d2d3 a7a5 b2b3 h7h5
;
d2d3 a7a5 c2c3 b7b6
;
d2d3 a7a5 c2c3 c7c6
;
d2d3 a7a5 c2c3 d7d6
;
d2d3 a7a5 c2c3 e7e6
;
d2d3 a7a5 c2c3 f7f6
;
d2d3 a7a5 c2c3 g7g6
;
d2d3 a7a5 c2c3 h7h6
;
d2d3 a7a5 c2c3 b7b5
;
d2d3 a7a5 c2c3 c7c5
;
d2d3 a7a5 c2c3 d7d5
;
d2d3 a7a5 c2c3 e7e5
;
d2d3 a7a5 c2c3 f7f5
;
d2d3 a7a5 c2c3 g7g5
;
d2d3 a7a5 c2c3 h7h5
;
d2d3 a7a5 e2e3 b7b6
;
d2d3 a7a5 e2e3 c7c6
;
d2d3 a7a5 e2e3 d7d6
;
d2d3 a7a5 e2e3 e7e6
;
d2d3 a7a5 e2e3 f7f6
;
d2d3 a7a5 e2e3 g7g6
;
d2d3 a7a5 e2e3 h7h6
;
d2d3 a7a5 e2e3 b7b5
;
d2d3 a7a5 e2e3 c7c5
;
d2d3 a7a5 e2e3 d7d5
;
d2d3 a7a5 e2e3 e7e5
;
d2d3 a7a5 e2e3 f7f5
;
d2d3 a7a5 e2e3 g7g5
;
d2d3 a7a5 e2e3 h7h5
;
d2d3 a7a5 f2f3 b7b6
;
d2d3 a7a5 f2f3 c7c6
;
d2d3 a7a5 f2f3 d7d6
;
d2d3 a7a5 f2f3 e7e6
;
d2d3 a7a5 f2f3 f7f6
;
d2d3 a7a5 f2f3 g7g6
;
d2d3 a7a5 f2f3 h7h6
;
d2d3 a7a5 f2f3 b7b5
;
d2d3 a7a5 f2f3 c7c5
;
d2d3 a7a5 f2f3 d7d5
;
d2d3 a7a5 f2f3 e7e5
;
d2d3 a7a5 f2f3 f7f5
;
d2d3 a7a5 f2f3 g7g5
;
d2d3 a7a5 f2f3 h7h5
;
d2d3 a7a5 g2g3 b7b6
;
d2d3 a7a5 g2g3 c7c6
;
d2d3 a7a5 g2g3 d7d6
;
d2d3 a7a5 g2g3 e7e6
;
d2d3 a7a5 g2g3 f7f6
;
d2d3 a7a5 g2g3 g7g6
;
d2d3 a7a5 g2g3 h7h6
;
d2d3 a7a5 g2g3 b7b5
;
d2d3 a7a5 g2g3 c7c5
;
d2d3 a7a5 g2g3 d7d5
;
d2d3 a7a5 g2g3 e7e5
;
d2d3 a7a5 g2g3 f7f5
;
d2d3 a7a5 g2g3 g7g5
;
d2d3 a7a5 g2g3 h7h5
;
d2d3 a7a5 h2h3 b7b6
;
d2d3 a7a5 h2h3 c7c6
;
d2d3 a7a5 h2h3 d7d6
;
d2d3 a7a5 h2h3 e7e6
;
d2d3 a7a5 h2h3 f7f6
;
d2d3 a7a5 h2h3 g7g6
;
d2d3 a7a5 h2h3 h7h6
;
d2d3 a7a5 h2h3 b7b5
;
d2d3 a7a5 h2h3 c7c5
;
d2d3 a7a5 h2h3 d7d5
;
d2d3 a7a5 h2h3 e7e5
;
d2d3 a7a5 h2h3 f7f5
;
d2d3 a7a5 h2h3 g7g5
;
d2d3 a7a5 h2h3 h7h5
;
d2d3 a7a5 a2a4 b7b6
;
d2d3 a7a5 a2a4 c7c6
;
d2d3 a7a5 a2a4 d7d6
;
d2d3 a7a5 a2a4 e7e6
;
d2d3 a7a5 a2a4 f7f6
;
d2d3 a7a5 a2a4 g7g6
;
d2d3 a7a5 a2a4 h7h6
;
d2d3 a7a5 a2a4 b7b5
;
d2d3 a7a5 a2a4 c7c5
;
d2d3 a7a5 a2a4 d7d5
;
d2d3 a7a5 a2a4 e7e5
;
d2d3 a7a5 a2a4 f7f5
;
d2d3 a7a5 a2a4 g7g5
;
d2d3 a7a5 a2a4 h7h5
;
d2d3 a7a5 b2b4 b7b6
;
d2d3 a7a5 b2b4 c7c6
;
d2d3 a7a5 b2b4 d7d6
;
d2d3 a7a5 b2b4 e7e6
;
d2d3 a7a5 b2b4 f7f6
;
d2d3 a7a5 b2b4 g7g6
;
d2d3 a7a5 b2b4 h7h6
;
d2d3 a7a5 b2b4 b7b5
;
d2d3 a7a5 b2b4 c7c5
;
d2d3 a7a5 b2b4 d7d5
;
d2d3 a7a5 b2b4 e7e5
;
d2d3 a7a5 b2b4 f7f5
;
d2d3 a7a5 b2b4 g7g5
;
d2d3 a7a5 b2b4 h7h5
;
d2d3 a7a5 c2c4 b7b6
;
d2d3 a7a5 c2c4 c7c6
;
d2d3 a7a5 c2c4 d7d6
;
d2d3 a7a5 c2c4 e7e6
;
d2d3 a7a5 c2c4 f7f6
;
d2d3 a7a5 c2c4 g7g6
;
d2d3 a7a5 c2c4 h7h6
;
d2d3 a7a5 c2c4 b7b5
;
d2d3 a7a5 c2c4 c7c5
;
d2d3 a7a5 c2c4 d7d5
;
d2d3 a7a5 c2c4 e7e5
;
d2d3 a7a5 c2c4 f7f5
;
d2d3 a7a5 c2c4 g7g5
;
d2d3 a7a5 c2c4 h7h5
;
d2d3 a7a5 e2e4 b7b6
;
d2d3 a7a5 e2e4 c7c6
;
d2d3 a7a5 e2e4 d7d6
;
d2d3 a7a5 e2e4 e7e6
;
d2d3 a7a5 e2e4 f7f6
;
d2d3 a7a5 e2e4 g7g6
;
d2d3 a7a5 e2e4 h7h6
;
d2d3 a7a5 e2e4 b7b5
;
d2d3 a7a5 e2e4 c7c5
;
d2d3 a7a5 e2e4 d7d5
;
d2d3 a7a5 e2e4 e7e5
;
d2d3 a7a5 e2e4 f7f5
;
d2d3 a7a5 e2e4 g7g5
;
d2d3 a7a5 e2e4 h7h5
;
d2d3 a7a5 f2f4 b7b6
;
d2d3 a7a5 f2f4 c7c6
;
d2d3 a7a5 f2f4 d7d6
;
d2d3 a7a5 f2f4 e7e6
;
d2d3 a7a5 f2f4 f7f6
;
d2d3 a7a5 f2f4 g7g6
;
d2d3 a7a5 f2f4 h7h6
;
d2d3 a7a5 f2f4 b7b5
;
d2d3 a7a5 f2f4 c7c5
;
d2d3 a7a5 f2f4 d7d5
;
d2d3 a7a5 f2f4 e7e5
;
d2d3 a7a5 f2f4 f7f5
;
d2d3 a7a5 f2f4 g7g5
;
d2d3 a7a5 f2f4 h7h5
;
d2d3 a7a5 g2g4 b7b6
;
d2d3 a7a5 g2g4 c7c6
;
d2d3 a7a5 g2g4 d7d6
;
d2d3 a7a5 g2g4 e7e6
;
d2d3 a7a5 g2g4 f7f6
;
d2d3 a7a5 g2g4 g7g6
;
d2d3 a7a5 g2g4 h7h6
;
d2d3 a7a5 g2g4 b7b5
;
d2d3 a7a5 g2g4 c7c5
;
d2d3 a7a5 g2g4 d7d5
;
d2d3 a7a5 g2g4 e7e5
;
d2d3 a7a5 g2g4 f7f5
;
d2d3 a7a5 g2g4 g7g5
;
d2d3 a7a5 g2g4 h7h5
;
d2d3 a7a5 h2h4 b7b6
;
d2d3 a7a5 h2h4 c7c6
;
d2d3 a7a5 h2h4 d7d6
;
d2d3 a7a5 h2h4 e7e6
;
d2d3 a7a5 h2h4 f7f6
;
d2d3 a7a5 h2h4 g7g6
;
d2d3 a7a5 h2h4 h7h6
;
d2d3 a7a5 h2h4 b7b5
;
d2d3 a7a5 h2h4 c7c5
;
d2d3 a7a5 h2h4 d7d5
;
d2d3 a7a5 h2h4 e7e5
;
d2d3 a7a5 h2h4 f7f5
;
d2d3 a7a5 h2h4 g7g5
;
d2d3 a7a5 h2h4 h7h5
;
d2d3 b7b5 a2a3 a7a6
;
d2d3 b7b5 a2a3 c7c6
;
d2d3 b7b5 a2a3 d7d6
;
d2d3 b7b5 a2a3 e7e6
;
d2d3 b7b5 a2a3 f7f6
;
d2d3 b7b5 a2a3 g7g6
;
d2d3 b7b5 a2a3 h7h6
;
d2d3 b7b5 a2a3 a7a5
;
d2d3 b7b5 a2a3 c7c5
;
d2d3 b7b5 a2a3 d7d5
;
d2d3 b7b5 a2a3 e7e5
;
d2d3 b7b5 a2a3 f7f5
;
d2d3 b7b5 a2a3 g7g5
;
d2d3 b7b5 a2a3 h7h5
;
d2d3 b7b5 b2b3 a7a6
;
d2d3 b7b5 b2b3 c7c6
;
d2d3 b7b5 b2b3 d7d6
;
d2d3 b7b5 b2b3 e7e6
;
d2d3 b7b5 b2b3 f7f6
;
d2d3 b7b5 b2b3 g7g6
;
d2d3 b7b5 b2b3 h7h6
;
d2d3 b7b5 b2b3 a7a5
;
d2d3 b7b5 b2b3 c7c5
;
d2d3 b7b5 b2b3 d7d5
;
d2d3 b7b5 b2b3 e7e5
;
d2d3 b7b5 b2b3 f7f5
;
d2d3 b7b5 b2b3 g7g5
;
d2d3 b7b5 b2b3 h7h5
;
d2d3 b7b5 c2c3 a7a6
;
d2d3 b7b5 c2c3 c7c6
;
d2d3 b7b5 c2c3 d7d6
;
d2d3 b7b5 c2c3 e7e6
;
d2d3 b7b5 c2c3 f7f6
;
d2d3 b7b5 c2c3 g7g6
;
d2d3 b7b5 c2c3 h7h6
;
d2d3 b7b5 c2c3 a7a5
;
d2d3 b7b5 c2c3 c7c5
;
d2d3 b7b5 c2c3 d7d5
;
d2d3 b7b5 c2c3 e7e5
;
d2d3 b7b5 c2c3 f7f5
;
d2d3 b7b5 c2c3 g7g5
;
d2d3 b7b5 c2c3 h7h5
;
d2d3 b7b5 e2e3 a7a6
;
d2d3 b7b5 e2e3 c7c6
;
d2d3 b7b5 e2e3 d7d6
;
d2d3 b7b5 e2e3 e7e6
;
d2d3 b7b5 e2e3 f7f6
;
d2d3 b7b5 e2e3 g7g6
;
d2d3 b7b5 e2e3 h7h6
;
d2d3 b7b5 e2e3 a7a5
;
d2d3 b7b5 e2e3 c7c5
;
d2d3 b7b5 e2e3 d7d5
;
d2d3 b7b5 e2e3 e7e5
;
d2d3 b7b5 e2e3 f7f5
;
d2d3 b7b5 e2e3 g7g5
;
d2d3 b7b5 e2e3 h7h5
;
d2d3 b7b5 f2f3 a7a6
;
d2d3 b7b5 f2f3 c7c6
;
d2d3 b7b5 f2f3 d7d6
;
d2d3 b7b5 f2f3 e7e6
;
d2d3 b7b5 f2f3 f7f6
;
d2d3 b7b5 f2f3 g7g6
;
d2d3 b7b5 f2f3 h7h6
;
d2d3 b7b5 f2f3 a7a5
;
d2d3 b7b5 f2f3 c7c5
;
d2d3 b7b5 f2f3 d7d5
;
d2d3 b7b5 f2f3 e7e5
;
d2d3 b7b5 f2f3 f7f5
;
d2d3 b7b5 f2f3 g7g5
;
d2d3 b7b5 f2f3 h7h5
;
d2d3 b7b5 g2g3 a7a6
;
d2d3 b7b5 g2g3 c7c6
;
d2d3 b7b5 g2g3 d7d6
;
d2d3 b7b5 g2g3 e7e6
;
d2d3 b7b5 g2g3 f7f6
;
d2d3 b7b5 g2g3 g7g6
;
d2d3 b7b5 g2g3 h7h6
;
d2d3 b7b5 g2g3 a7a5
;
d2d3 b7b5 g2g3 c7c5
;
d2d3 b7b5 g2g3 d7d5
;
d2d3 b7b5 g2g3 e7e5
;
d2d3 b7b5 g2g3 f7f5
;
d2d3 b7b5 g2g3 g7g5
;
d2d3 b7b5 g2g3 h7h5
;
d2d3 b7b5 h2h3 a7a6
;
d2d3 b7b5 h2h3 c7c6
;
d2d3 b7b5 h2h3 d7d6
;
d2d3 b7b5 h2h3 e7e6
;
d2d3 b7b5 h2h3 f7f6
;
d2d3 b7b5 h2h3 g7g6
;
d2d3 b7b5 h2h3 h7h6
;
d2d3 b7b5 h2h3 a7a5
;
d2d3 b7b5 h2h3 c7c5
;
d2d3 b7b5 h2h3 d7d5
;
d2d3 b7b5 h2h3 e7e5
;
d2d3 b7b5 h2h3 f7f5
;
d2d3 b7b5 h2h3 g7g5
;
d2d3 b7b5 h2h3 h7h5
;
d2d3 b7b5 a2a4 a7a6
;
d2d3 b7b5 a2a4 c7c6
;
d2d3 b7b5 a2a4 d7d6
;
d2d3 b7b5 a2a4 e7e6
;
d2d3 b7b5 a2a4 f7f6
;
d2d3 b7b5 a2a4 g7g6
;
d2d3 b7b5 a2a4 h7h6
;
d2d3 b7b5 a2a4 a7a5
;
d2d3 b7b5 a2a4 c7c5
;
d2d3 b7b5 a2a4 d7d5
;
d2d3 b7b5 a2a4 e7e5
;
d2d3 b7b5 a2a4 f7f5
;
d2d3 b7b5 a2a4 g7g5
;
d2d3 b7b5 a2a4 h7h5
;
d2d3 b7b5 b2b4 a7a6
;
d2d3 b7b5 b2b4 c7c6
;
d2d3 b7b5 b2b4 d7d6
;
d2d3 b7b5 b2b4 e7e6
;
d2d3 b7b5 b2b4 f7f6
;
d2d3 b7b5 b2b4 g7g6
;
d2d3 b7b5 b2b4 h7h6
;
d2d3 b7b5 b2b4 a7a5
;
d2d3 b7b5 b2b4 c7c5
;
d2d3 b7b5 b2b4 d7d5
;
d2d3 b7b5 b2b4 e7e5
;
d2d3 b7b5 b2b4 f7f5
;
d2d3 b7b5 b2b4 g7g5
;
d2d3 b7b5 b2b4 h7h5
;
d2d3 b7b5 c2c4 a7a6
;
d2d3 b7b5 c2c4 c7c6
;
d2d3 b7b5 c2c4 d7d6
;
d2d3 b7b5 c2c4 e7e6
;
d2d3 b7b5 c2c4 f7f6
;
d2d3 b7b5 c2c4 g7g6
;
d2d3 b7b5 c2c4 h7h6
;
d2d3 b7b5 c2c4 a7a5
;
d2d3 b7b5 c2c4 c7c5
;
d2d3 b7b5 c2c4 d7d5
;
d2d3 b7b5 c2c4 e7e5
;
d2d3 b7b5 c2c4 f7f5
;
d2d3 b7b5 c2c4 g7g5
;
d2d3 b7b5 c2c4 h7h5
;
d2d3 b7b5 e2e4 a7a6
;
d2d3 b7b5 e2e4 c7c6
;
d2d3 b7b5 e2e4 d7d6
;
d2d3 b7b5 e2e4 e7e6
;
d2d3 b7b5 e2e4 f7f6
;
d2d3 b7b5 e2e4 g7g6
;
d2d3 b7b5 e2e4 h7h6
;
d2d3 b7b5 e2e4 a7a5
;
d2d3 b7b5 e2e4 c7c5
;
d2d3 b7b5 e2e4 d7d5
;
d2d3 b7b5 e2e4 e7e5
;
d2d3 b7b5 e2e4 f7f5
;
d2d3 b7b5 e2e4 g7g5
;
d2d3 b7b5 e2e4 h7h5
;
d2d3 b7b5 f2f4 a7a6
;
d2d3 b7b5 f2f4 c7c6
;
d2d3 b7b5 f2f4 d7d6
;
d2d3 b7b5 f2f4 e7e6
;
d2d3 b7b5 f2f4 f7f6
;
d2d3 b7b5 f2f4 g7g6
;
d2d3 b7b5 f2f4 h7h6
;
d2d3 b7b5 f2f4 a7a5
;
d2d3 b7b5 f2f4 c7c5
;
d2d3 b7b5 f2f4 d7d5
;
d2d3 b7b5 f2f4 e7e5
;
d2d3 b7b5 f2f4 f7f5
;
d2d3 b7b5 f2f4 g7g5
;
d2d3 b7b5 f2f4 h7h5
;
d2d3 b7b5 g2g4 a7a6
;
d2d3 b7b5 g2g4 c7c6
;
d2d3 b7b5 g2g4 d7d6
;
d2d3 b7b5 g2g4 e7e6
;
d2d3 b7b5 g2g4 f7f6
;
d2d3 b7b5 g2g4 g7g6
;
d2d3 b7b5 g2g4 h7h6
;
d2d3 b7b5 g2g4 a7a5
;
d2d3 b7b5 g2g4 c7c5
;
d2d3 b7b5 g2g4 d7d5
;
d2d3 b7b5 g2g4 e7e5
;
d2d3 b7b5 g2g4 f7f5
;
d2d3 b7b5 g2g4 g7g5
;
d2d3 b7b5 g2g4 h7h5
;
d2d3 b7b5 h2h4 a7a6
;
d2d3 b7b5 h2h4 c7c6
;
d2d3 b7b5 h2h4 d7d6
;
d2d3 b7b5 h2h4 e7e6
;
d2d3 b7b5 h2h4 f7f6
;
d2d3 b7b5 h2h4 g7g6
;
d2d3 b7b5 h2h4 h7h6
;
d2d3 b7b5 h2h4 a7a5
;
d2d3 b7b5 h2h4 c7c5
;
d2d3 b7b5 h2h4 d7d5
;
d2d3 b7b5 h2h4 e7e5
;
d2d3 b7b5 h2h4 f7f5
;
d2d3 b7b5 h2h4 g7g5
;
d2d3 b7b5 h2h4 h7h5
;
d2d3 c7c5 a2a3 a7a6
;
d2d3 c7c5 a2a3 b7b6
;
d2d3 c7c5 a2a3 d7d6
;
d2d3 c7c5 a2a3 e7e6
;
d2d3 c7c5 a2a3 f7f6
;
d2d3 c7c5 a2a3 g7g6
;
d2d3 c7c5 a2a3 h7h6
;
d2d3 c7c5 a2a3 a7a5
;
d2d3 c7c5 a2a3 b7b5
;
d2d3 c7c5 a2a3 d7d5
;
d2d3 c7c5 a2a3 e7e5
;
d2d3 c7c5 a2a3 f7f5
;
d2d3 c7c5 a2a3 g7g5
;
d2d3 c7c5 a2a3 h7h5
;
d2d3 c7c5 b2b3 a7a6
;
d2d3 c7c5 b2b3 b7b6
;
d2d3 c7c5 b2b3 d7d6
;
d2d3 c7c5 b2b3 e7e6
;
d2d3 c7c5 b2b3 f7f6
;
d2d3 c7c5 b2b3 g7g6
;
d2d3 c7c5 b2b3 h7h6
;
d2d3 c7c5 b2b3 a7a5
;
d2d3 c7c5 b2b3 b7b5
;
d2d3 c7c5 b2b3 d7d5
;
d2d3 c7c5 b2b3 e7e5
;
d2d3 c7c5 b2b3 f7f5
;
d2d3 c7c5 b2b3 g7g5
;
d2d3 c7c5 b2b3 h7h5
;
d2d3 c7c5 c2c3 a7a6
;
d2d3 c7c5 c2c3 b7b6
;
d2d3 c7c5 c2c3 d7d6
;
d2d3 c7c5 c2c3 e7e6
;
d2d3 c7c5 c2c3 f7f6
;
d2d3 c7c5 c2c3 g7g6
;
d2d3 c7c5 c2c3 h7h6
;
d2d3 c7c5 c2c3 a7a5
;
d2d3 c7c5 c2c3 b7b5
;
d2d3 c7c5 c2c3 d7d5
;
d2d3 c7c5 c2c3 e7e5
;
d2d3 c7c5 c2c3 f7f5
;
d2d3 c7c5 c2c3 g7g5
;
d2d3 c7c5 c2c3 h7h5
;
d2d3 c7c5 e2e3 a7a6
;
d2d3 c7c5 e2e3 b7b6
;
d2d3 c7c5 e2e3 d7d6
;
d2d3 c7c5 e2e3 e7e6
;
d2d3 c7c5 e2e3 f7f6
;
d2d3 c7c5 e2e3 g7g6
;
d2d3 c7c5 e2e3 h7h6
;
d2d3 c7c5 e2e3 a7a5
;
d2d3 c7c5 e2e3 b7b5
;
d2d3 c7c5 e2e3 d7d5
;
d2d3 c7c5 e2e3 e7e5
;
d2d3 c7c5 e2e3 f7f5
;
d2d3 c7c5 e2e3 g7g5
;
d2d3 c7c5 e2e3 h7h5
;
d2d3 c7c5 f2f3 a7a6
;
d2d3 c7c5 f2f3 b7b6
;
d2d3 c7c5 f2f3 d7d6
;
d2d3 c7c5 f2f3 e7e6
;
d2d3 c7c5 f2f3 f7f6
;
d2d3 c7c5 f2f3 g7g6
;
d2d3 c7c5 f2f3 h7h6
;
d2d3 c7c5 f2f3 a7a5
;
d2d3 c7c5 f2f3 b7b5
;
d2d3 c7c5 f2f3 d7d5
;
d2d3 c7c5 f2f3 e7e5
;
d2d3 c7c5 f2f3 f7f5
;
d2d3 c7c5 f2f3 g7g5
;
d2d3 c7c5 f2f3 h7h5
;
d2d3 c7c5 g2g3 a7a6
;
d2d3 c7c5 g2g3 b7b6
;
d2d3 c7c5 g2g3 d7d6
;
d2d3 c7c5 g2g3 e7e6
;
d2d3 c7c5 g2g3 f7f6
;
d2d3 c7c5 g2g3 g7g6
;
d2d3 c7c5 g2g3 h7h6
;
d2d3 c7c5 g2g3 a7a5
;
d2d3 c7c5 g2g3 b7b5
;
d2d3 c7c5 g2g3 d7d5
;
d2d3 c7c5 g2g3 e7e5
;
d2d3 c7c5 g2g3 f7f5
;
d2d3 c7c5 g2g3 g7g5
;
d2d3 c7c5 g2g3 h7h5
;
d2d3 c7c5 h2h3 a7a6
;
d2d3 c7c5 h2h3 b7b6
;
d2d3 c7c5 h2h3 d7d6
;
d2d3 c7c5 h2h3 e7e6
;
d2d3 c7c5 h2h3 f7f6
;
d2d3 c7c5 h2h3 g7g6
;
d2d3 c7c5 h2h3 h7h6
;
d2d3 c7c5 h2h3 a7a5
;
d2d3 c7c5 h2h3 b7b5
;
d2d3 c7c5 h2h3 d7d5
;
d2d3 c7c5 h2h3 e7e5
;
d2d3 c7c5 h2h3 f7f5
;
d2d3 c7c5 h2h3 g7g5
;
d2d3 c7c5 h2h3 h7h5
;
d2d3 c7c5 a2a4 a7a6
;
d2d3 c7c5 a2a4 b7b6
;
d2d3 c7c5 a2a4 d7d6
;
d2d3 c7c5 a2a4 e7e6
;
d2d3 c7c5 a2a4 f7f6
;
d2d3 c7c5 a2a4 g7g6
;
d2d3 c7c5 a2a4 h7h6
;
d2d3 c7c5 a2a4 a7a5
;
d2d3 c7c5 a2a4 b7b5
;
d2d3 c7c5 a2a4 d7d5
;
d2d3 c7c5 a2a4 e7e5
;
d2d3 c7c5 a2a4 f7f5
;
d2d3 c7c5 a2a4 g7g5
;
d2d3 c7c5 a2a4 h7h5
;
d2d3 c7c5 b2b4 a7a6
;
d2d3 c7c5 b2b4 b7b6
;
d2d3 c7c5 b2b4 d7d6
;
d2d3 c7c5 b2b4 e7e6
;
d2d3 c7c5 b2b4 f7f6
;
d2d3 c7c5 b2b4 g7g6
;
d2d3 c7c5 b2b4 h7h6
;
d2d3 c7c5 b2b4 a7a5
;
d2d3 c7c5 b2b4 b7b5
;
d2d3 c7c5 b2b4 d7d5
;
d2d3 c7c5 b2b4 e7e5
;
d2d3 c7c5 b2b4 f7f5
;
d2d3 c7c5 b2b4 g7g5
;
d2d3 c7c5 b2b4 h7h5
;
d2d3 c7c5 c2c4 a7a6
;
d2d3 c7c5 c2c4 b7b6
;
d2d3 c7c5 c2c4 d7d6
;
d2d3 c7c5 c2c4 e7e6
;
d2d3 c7c5 c2c4 f7f6
;
d2d3 c7c5 c2c4 g7g6
;
d2d3 c7c5 c2c4 h7h6
;
d2d3 c7c5 c2c4 a7a5
;
d2d3 c7c5 c2c4 b7b5
;
d2d3 c7c5 c2c4 d7d5
;
d2d3 c7c5 c2c4 e7e5
;
d2d3 c7c5 c2c4 f7f5
;
d2d3 c7c5 c2c4 g7g5
;
d2d3 c7c5 c2c4 h7h5
;
d2d3 c7c5 e2e4 a7a6
;
d2d3 c7c5 e2e4 b7b6
;
d2d3 c7c5 e2e4 d7d6
;
d2d3 c7c5 e2e4 e7e6
;
d2d3 c7c5 e2e4 f7f6
;
d2d3 c7c5 e2e4 g7g6
;
d2d3 c7c5 e2e4 h7h6
;
d2d3 c7c5 e2e4 a7a5
;
d2d3 c7c5 e2e4 b7b5
;
d2d3 c7c5 e2e4 d7d5
;
d2d3 c7c5 e2e4 e7e5
;
d2d3 c7c5 e2e4 f7f5
;
d2d3 c7c5 e2e4 g7g5
;
d2d3 c7c5 e2e4 h7h5
;
d2d3 c7c5 f2f4 a7a6
;
d2d3 c7c5 f2f4 b7b6
;
d2d3 c7c5 f2f4 d7d6
;
d2d3 c7c5 f2f4 e7e6
;
d2d3 c7c5 f2f4 f7f6
;
d2d3 c7c5 f2f4 g7g6
;
d2d3 c7c5 f2f4 h7h6
;
d2d3 c7c5 f2f4 a7a5
;
d2d3 c7c5 f2f4 b7b5
;
d2d3 c7c5 f2f4 d7d5
;
d2d3 c7c5 f2f4 e7e5
;
d2d3 c7c5 f2f4 f7f5
;
d2d3 c7c5 f2f4 g7g5
;
d2d3 c7c5 f2f4 h7h5
;
d2d3 c7c5 g2g4 a7a6
;
d2d3 c7c5 g2g4 b7b6
;
d2d3 c7c5 g2g4 d7d6
;
d2d3 c7c5 g2g4 e7e6
;
d2d3 c7c5 g2g4 f7f6
;
d2d3 c7c5 g2g4 g7g6
;
d2d3 c7c5 g2g4 h7h6
;
d2d3 c7c5 g2g4 a7a5
;
d2d3 c7c5 g2g4 b7b5
;
d2d3 c7c5 g2g4 d7d5
;
d2d3 c7c5 g2g4 e7e5
;
d2d3 c7c5 g2g4 f7f5
;
d2d3 c7c5 g2g4 g7g5
;
d2d3 c7c5 g2g4 h7h5
;
d2d3 c7c5 h2h4 a7a6
;
d2d3 c7c5 h2h4 b7b6
;
d2d3 c7c5 h2h4 d7d6
;
d2d3 c7c5 h2h4 e7e6
;
d2d3 c7c5 h2h4 f7f6
;
d2d3 c7c5 h2h4 g7g6
;
d2d3 c7c5 h2h4 h7h6
;
d2d3 c7c5 h2h4 a7a5
;
d2d3 c7c5 h2h4 b7b5
;
d2d3 c7c5 h2h4 d7d5
;
d2d3 c7c5 h2h4 e7e5
;
d2d3 c7c5 h2h4 f7f5
;
d2d3 c7c5 h2h4 g7g5
;
d2d3 c7c5 h2h4 h7h5
;
d2d3 d7d5 a2a3 a7a6
;
d2d3 d7d5 a2a3 b7b6
;
d2d3 d7d5 a2a3 c7c6
;
d2d3 d7d5 a2a3 e7e6
;
d2d3 d7d5 a2a3 f7f6
;
d2d3 d7d5 a2a3 g7g6
;
d2d3 d7d5 a2a3 h7h6
;
d2d3 d7d5 a2a3 a7a5
;
d2d3 d7d5 a2a3 b7b5
;
d2d3 d7d5 a2a3 c7c5
;
d2d3 d7d5 a2a3 e7e5
;
d2d3 d7d5 a2a3 f7f5
;
d2d3 d7d5 a2a3 g7g5
;
d2d3 d7d5 a2a3 h7h5
;
d2d3 d7d5 b2b3 a7a6
;
d2d3 d7d5 b2b3 b7b6
;
d2d3 d7d5 b2b3 c7c6
;
d2d3 d7d5 b2b3 e7e6
;
d2d3 d7d5 b2b3 f7f6
;
d2d3 d7d5 b2b3 g7g6
;
d2d3 d7d5 b2b3 h7h6
;
d2d3 d7d5 b2b3 a7a5
;
d2d3 d7d5 b2b3 b7b5
;
d2d3 d7d5 b2b3 c7c5
;
d2d3 d7d5 b2b3 e7e5
;
d2d3 d7d5 b2b3 f7f5
;
d2d3 d7d5 b2b3 g7g5
;
d2d3 d7d5 b2b3 h7h5
;
d2d3 d7d5 c2c3 a7a6
;
d2d3 d7d5 c2c3 b7b6
;
d2d3 d7d5 c2c3 c7c6
;
d2d3 d7d5 c2c3 e7e6
;
d2d3 d7d5 c2c3 f7f6
;
d2d3 d7d5 c2c3 g7g6
;
d2d3 d7d5 c2c3 h7h6
;
d2d3 d7d5 c2c3 a7a5
;
d2d3 d7d5 c2c3 b7b5
;
d2d3 d7d5 c2c3 c7c5
;
d2d3 d7d5 c2c3 e7e5
;
d2d3 d7d5 c2c3 f7f5
;
d2d3 d7d5 c2c3 g7g5
;
d2d3 d7d5 c2c3 h7h5
;
d2d3 d7d5 e2e3 a7a6
;
d2d3 d7d5 e2e3 b7b6
;
d2d3 d7d5 e2e3 c7c6
;
d2d3 d7d5 e2e3 e7e6
;
d2d3 d7d5 e2e3 f7f6
;
d2d3 d7d5 e2e3 g7g6
;
d2d3 d7d5 e2e3 h7h6
;
d2d3 d7d5 e2e3 a7a5
;
d2d3 d7d5 e2e3 b7b5
;
d2d3 d7d5 e2e3 c7c5
;
d2d3 d7d5 e2e3 e7e5
;
d2d3 d7d5 e2e3 f7f5
;
d2d3 d7d5 e2e3 g7g5
;
d2d3 d7d5 e2e3 h7h5
;
d2d3 d7d5 f2f3 a7a6
;
d2d3 d7d5 f2f3 b7b6
;
d2d3 d7d5 f2f3 c7c6
;
d2d3 d7d5 f2f3 e7e6
;
d2d3 d7d5 f2f3 f7f6
;
d2d3 d7d5 f2f3 g7g6
;
d2d3 d7d5 f2f3 h7h6
;
d2d3 d7d5 f2f3 a7a5
;
d2d3 d7d5 f2f3 b7b5
;
d2d3 d7d5 f2f3 c7c5
;
d2d3 d7d5 f2f3 e7e5
;
d2d3 d7d5 f2f3 f7f5
;
d2d3 d7d5 f2f3 g7g5
;
d2d3 d7d5 f2f3 h7h5
;
d2d3 d7d5 g2g3 a7a6
;
d2d3 d7d5 g2g3 b7b6
;
d2d3 d7d5 g2g3 c7c6
;
d2d3 d7d5 g2g3 e7e6
;
d2d3 d7d5 g2g3 f7f6
;
d2d3 d7d5 g2g3 g7g6
;
d2d3 d7d5 g2g3 h7h6
;
d2d3 d7d5 g2g3 a7a5
;
d2d3 d7d5 g2g3 b7b5
;
d2d3 d7d5 g2g3 c7c5
;
d2d3 d7d5 g2g3 e7e5
;
d2d3 d7d5 g2g3 f7f5
;
d2d3 d7d5 g2g3 g7g5
;
d2d3 d7d5 g2g3 h7h5
;
d2d3 d7d5 h2h3 a7a6
;
d2d3 d7d5 h2h3 b7b6
;
d2d3 d7d5 h2h3 c7c6
;
d2d3 d7d5 h2h3 e7e6
;
d2d3 d7d5 h2h3 f7f6
;
d2d3 d7d5 h2h3 g7g6
;
d2d3 d7d5 h2h3 h7h6
;
d2d3 d7d5 h2h3 a7a5
;
d2d3 d7d5 h2h3 b7b5
;
d2d3 d7d5 h2h3 c7c5
;
d2d3 d7d5 h2h3 e7e5
;
d2d3 d7d5 h2h3 f7f5
;
d2d3 d7d5 h2h3 g7g5
;
d2d3 d7d5 h2h3 h7h5
;
d2d3 d7d5 a2a4 a7a6
;
d2d3 d7d5 a2a4 b7b6
;
d2d3 d7d5 a2a4 c7c6
;
d2d3 d7d5 a2a4 e7e6
;
d2d3 d7d5 a2a4 f7f6
;
d2d3 d7d5 a2a4 g7g6
;
d2d3 d7d5 a2a4 h7h6
;
d2d3 d7d5 a2a4 a7a5
;
d2d3 d7d5 a2a4 b7b5
;
d2d3 d7d5 a2a4 c7c5
;
d2d3 d7d5 a2a4 e7e5
;
d2d3 d7d5 a2a4 f7f5
;
d2d3 d7d5 a2a4 g7g5
;
d2d3 d7d5 a2a4 h7h5
;
d2d3 d7d5 b2b4 a7a6
;
d2d3 d7d5 b2b4 b7b6
;
d2d3 d7d5 b2b4 c7c6
;
d2d3 d7d5 b2b4 e7e6
;
d2d3 d7d5 b2b4 f7f6
;
d2d3 d7d5 b2b4 g7g6
;
d2d3 d7d5 b2b4 h7h6
;
d2d3 d7d5 b2b4 a7a5
;
d2d3 d7d5 b2b4 b7b5
;
d2d3 d7d5 b2b4 c7c5
;
d2d3 d7d5 b2b4 e7e5
;
d2d3 d7d5 b2b4 f7f5
;
d2d3 d7d5 b2b4 g7g5
;
d2d3 d7d5 b2b4 h7h5
;
d2d3 d7d5 c2c4 a7a6
;
d2d3 d7d5 c2c4 b7b6
;
d2d3 d7d5 c2c4 c7c6
;
d2d3 d7d5 c2c4 e7e6
;
d2d3 d7d5 c2c4 f7f6
;
d2d3 d7d5 c2c4 g7g6
;
d2d3 d7d5 c2c4 h7h6
;
d2d3 d7d5 c2c4 a7a5
;
d2d3 d7d5 c2c4 b7b5
;
d2d3 d7d5 c2c4 c7c5
;
d2d3 d7d5 c2c4 e7e5
;
d2d3 d7d5 c2c4 f7f5
;
d2d3 d7d5 c2c4 g7g5
;
d2d3 d7d5 c2c4 h7h5
;
d2d3 d7d5 e2e4 a7a6
;
d2d3 d7d5 e2e4 b7b6
;
d2d3 d7d5 e2e4 c7c6
;
d2d3 d7d5 e2e4 e7e6
;
d2d3 d7d5 e2e4 f7f6
;
d2d3 d7d5 e2e4 g7g6
;
d2d3 d7d5 e2e4 h7h6
;
d2d3 d7d5 e2e4 a7a5
;
d2d3 d7d5 e2e4 b7b5
;
d2d3 d7d5 e2e4 c7c5
;
d2d3 d7d5 e2e4 e7e5
;
d2d3 d7d5 e2e4 f7f5
;
d2d3 d7d5 e2e4 g7g5
;
d2d3 d7d5 e2e4 h7h5
;
d2d3 d7d5 f2f4 a7a6
;
d2d3 d7d5 f2f4 b7b6
;
d2d3 d7d5 f2f4 c7c6
;
d2d3 d7d5 f2f4 e7e6
;
d2d3 d7d5 f2f4 f7f6
;
d2d3 d7d5 f2f4 g7g6
;
d2d3 d7d5 f2f4 h7h6
;
d2d3 d7d5 f2f4 a7a5
;
d2d3 d7d5 f2f4 b7b5
;
d2d3 d7d5 f2f4 c7c5
;
d2d3 d7d5 f2f4 e7e5
;
d2d3 d7d5 f2f4 f7f5
;
d2d3 d7d5 f2f4 g7g5
;
d2d3 d7d5 f2f4 h7h5
;
d2d3 d7d5 g2g4 a7a6
;
d2d3 d7d5 g2g4 b7b6
;
d2d3 d7d5 g2g4 c7c6
;
d2d3 d7d5 g2g4 e7e6
;
d2d3 d7d5 g2g4 f7f6
;
d2d3 d7d5 g2g4 g7g6
;
d2d3 d7d5 g2g4 h7h6
;
d2d3 d7d5 g2g4 a7a5
;
d2d3 d7d5 g2g4 b7b5
;
d2d3 d7d5 g2g4 c7c5
;
d2d3 d7d5 g2g4 e7e5
;
d2d3 d7d5 g2g4 f7f5
;
d2d3 d7d5 g2g4 g7g5
;
d2d3 d7d5 g2g4 h7h5
;
d2d3 d7d5 h2h4 a7a6
;
d2d3 d7d5 h2h4 b7b6
;
d2d3 d7d5 h2h4 c7c6
;
d2d3 d7d5 h2h4 e7e6
;
d2d3 d7d5 h2h4 f7f6
;
d2d3 d7d5 h2h4 g7g6
;
d2d3 d7d5 h2h4 h7h6
;
d2d3 d7d5 h2h4 a7a5
;
d2d3 d7d5 h2h4 b7b5
;
d2d3 d7d5 h2h4 c7c5
;
d2d3 d7d5 h2h4 e7e5
;
d2d3 d7d5 h2h4 f7f5
;
d2d3 d7d5 h2h4 g7g5
;
d2d3 d7d5 h2h4 h7h5
;
d2d3 e7e5 a2a3 a7a6
;
d2d3 e7e5 a2a3 b7b6
;
d2d3 e7e5 a2a3 c7c6
;
d2d3 e7e5 a2a3 d7d6
;
d2d3 e7e5 a2a3 f7f6
;
d2d3 e7e5 a2a3 g7g6
;
d2d3 e7e5 a2a3 h7h6
;
d2d3 e7e5 a2a3 a7a5
;
d2d3 e7e5 a2a3 b7b5
;
d2d3 e7e5 a2a3 c7c5
;
d2d3 e7e5 a2a3 d7d5
;
d2d3 e7e5 a2a3 f7f5
;
d2d3 e7e5 a2a3 g7g5
;
d2d3 e7e5 a2a3 h7h5
;
d2d3 e7e5 b2b3 a7a6
;
d2d3 e7e5 b2b3 b7b6
;
d2d3 e7e5 b2b3 c7c6
;
d2d3 e7e5 b2b3 d7d6
;
d2d3 e7e5 b2b3 f7f6
;
d2d3 e7e5 b2b3 g7g6
;
d2d3 e7e5 b2b3 h7h6
;
d2d3 e7e5 b2b3 a7a5
;
d2d3 e7e5 b2b3 b7b5
;
d2d3 e7e5 b2b3 c7c5
;
d2d3 e7e5 b2b3 d7d5
;
d2d3 e7e5 b2b3 f7f5
;
d2d3 e7e5 b2b3 g7g5
;
d2d3 e7e5 b2b3 h7h5
;
d2d3 e7e5 c2c3 a7a6
;
d2d3 e7e5 c2c3 b7b6
;
d2d3 e7e5 c2c3 c7c6
;
d2d3 e7e5 c2c3 d7d6
;
d2d3 e7e5 c2c3 f7f6
;
d2d3 e7e5 c2c3 g7g6
;
d2d3 e7e5 c2c3 h7h6
;
d2d3 e7e5 c2c3 a7a5
;
d2d3 e7e5 c2c3 b7b5
;
d2d3 e7e5 c2c3 c7c5
;
d2d3 e7e5 c2c3 d7d5
;
d2d3 e7e5 c2c3 f7f5
;
d2d3 e7e5 c2c3 g7g5
;
d2d3 e7e5 c2c3 h7h5
;
d2d3 e7e5 e2e3 a7a6
;
d2d3 e7e5 e2e3 b7b6
;
d2d3 e7e5 e2e3 c7c6
;
d2d3 e7e5 e2e3 d7d6
;
d2d3 e7e5 e2e3 f7f6
;
d2d3 e7e5 e2e3 g7g6
;
d2d3 e7e5 e2e3 h7h6
;
d2d3 e7e5 e2e3 a7a5
;
d2d3 e7e5 e2e3 b7b5
;
d2d3 e7e5 e2e3 c7c5
;
d2d3 e7e5 e2e3 d7d5
;
d2d3 e7e5 e2e3 f7f5
;
d2d3 e7e5 e2e3 g7g5
;
d2d3 e7e5 e2e3 h7h5
;
d2d3 e7e5 f2f3 a7a6
;
d2d3 e7e5 f2f3 b7b6
;
d2d3 e7e5 f2f3 c7c6
;
d2d3 e7e5 f2f3 d7d6
;
d2d3 e7e5 f2f3 f7f6
;
d2d3 e7e5 f2f3 g7g6
;
d2d3 e7e5 f2f3 h7h6
;
d2d3 e7e5 f2f3 a7a5
;
d2d3 e7e5 f2f3 b7b5
;
d2d3 e7e5 f2f3 c7c5
;
d2d3 e7e5 f2f3 d7d5
;
d2d3 e7e5 f2f3 f7f5
;
d2d3 e7e5 f2f3 g7g5
;
d2d3 e7e5 f2f3 h7h5
;
d2d3 e7e5 g2g3 a7a6
;
d2d3 e7e5 g2g3 b7b6
;
d2d3 e7e5 g2g3 c7c6
;
d2d3 e7e5 g2g3 d7d6
;
d2d3 e7e5 g2g3 f7f6
;
d2d3 e7e5 g2g3 g7g6
;
d2d3 e7e5 g2g3 h7h6
;
d2d3 e7e5 g2g3 a7a5
;
d2d3 e7e5 g2g3 b7b5
;
d2d3 e7e5 g2g3 c7c5
;
d2d3 e7e5 g2g3 d7d5
;
d2d3 e7e5 g2g3 f7f5
;
d2d3 e7e5 g2g3 g7g5
;
d2d3 e7e5 g2g3 h7h5
;
d2d3 e7e5 h2h3 a7a6
;
d2d3 e7e5 h2h3 b7b6
;
d2d3 e7e5 h2h3 c7c6
;
d2d3 e7e5 h2h3 d7d6
;
d2d3 e7e5 h2h3 f7f6
;
d2d3 e7e5 h2h3 g7g6
;
d2d3 e7e5 h2h3 h7h6
;
d2d3 e7e5 h2h3 a7a5
;
d2d3 e7e5 h2h3 b7b5
;
d2d3 e7e5 h2h3 c7c5
;
d2d3 e7e5 h2h3 d7d5
;
d2d3 e7e5 h2h3 f7f5
;
d2d3 e7e5 h2h3 g7g5
;
d2d3 e7e5 h2h3 h7h5
;
d2d3 e7e5 a2a4 a7a6
;
d2d3 e7e5 a2a4 b7b6
;
d2d3 e7e5 a2a4 c7c6
;
d2d3 e7e5 a2a4 d7d6
;
d2d3 e7e5 a2a4 f7f6
;
d2d3 e7e5 a2a4 g7g6
;
d2d3 e7e5 a2a4 h7h6
;
d2d3 e7e5 a2a4 a7a5
;
d2d3 e7e5 a2a4 b7b5
;
d2d3 e7e5 a2a4 c7c5
;
d2d3 e7e5 a2a4 d7d5
;
d2d3 e7e5 a2a4 f7f5
;
d2d3 e7e5 a2a4 g7g5
;
d2d3 e7e5 a2a4 h7h5
;
d2d3 e7e5 b2b4 a7a6
;
d2d3 e7e5 b2b4 b7b6
;
d2d3 e7e5 b2b4 c7c6
;
d2d3 e7e5 b2b4 d7d6
;
d2d3 e7e5 b2b4 f7f6
;
d2d3 e7e5 b2b4 g7g6
;
d2d3 e7e5 b2b4 h7h6
;
d2d3 e7e5 b2b4 a7a5
;
d2d3 e7e5 b2b4 b7b5
;
d2d3 e7e5 b2b4 c7c5
;
d2d3 e7e5 b2b4 d7d5
;
d2d3 e7e5 b2b4 f7f5
;
d2d3 e7e5 b2b4 g7g5
;
d2d3 e7e5 b2b4 h7h5
;
d2d3 e7e5 c2c4 a7a6
;
d2d3 e7e5 c2c4 b7b6
;
d2d3 e7e5 c2c4 c7c6
;
d2d3 e7e5 c2c4 d7d6
;
d2d3 e7e5 c2c4 f7f6
;
d2d3 e7e5 c2c4 g7g6
;
d2d3 e7e5 c2c4 h7h6
;
d2d3 e7e5 c2c4 a7a5
;
d2d3 e7e5 c2c4 b7b5
;
d2d3 e7e5 c2c4 c7c5
;
d2d3 e7e5 c2c4 d7d5
;
d2d3 e7e5 c2c4 f7f5
;
d2d3 e7e5 c2c4 g7g5
;
d2d3 e7e5 c2c4 h7h5
;
d2d3 e7e5 e2e4 a7a6
;
d2d3 e7e5 e2e4 b7b6
;
d2d3 e7e5 e2e4 c7c6
;
d2d3 e7e5 e2e4 d7d6
;
d2d3 e7e5 e2e4 f7f6
;
d2d3 e7e5 e2e4 g7g6
;
d2d3 e7e5 e2e4 h7h6
;
d2d3 e7e5 e2e4 a7a5
;
d2d3 e7e5 e2e4 b7b5
;
d2d3 e7e5 e2e4 c7c5
;
d2d3 e7e5 e2e4 d7d5
;
d2d3 e7e5 e2e4 f7f5
;
d2d3 e7e5 e2e4 g7g5
;
d2d3 e7e5 e2e4 h7h5
;
d2d3 e7e5 f2f4 a7a6
;
d2d3 e7e5 f2f4 b7b6
;
d2d3 e7e5 f2f4 c7c6
;
d2d3 e7e5 f2f4 d7d6
;
d2d3 e7e5 f2f4 f7f6
;
d2d3 e7e5 f2f4 g7g6
;
d2d3 e7e5 f2f4 h7h6
;
d2d3 e7e5 f2f4 a7a5
;
d2d3 e7e5 f2f4 b7b5
;
d2d3 e7e5 f2f4 c7c5
;
d2d3 e7e5 f2f4 d7d5
;
d2d3 e7e5 f2f4 f7f5
;
d2d3 e7e5 f2f4 g7g5
;
d2d3 e7e5 f2f4 h7h5
;
d2d3 e7e5 g2g4 a7a6
;
d2d3 e7e5 g2g4 b7b6
;
d2d3 e7e5 g2g4 c7c6
;
d2d3 e7e5 g2g4 d7d6
;
d2d3 e7e5 g2g4 f7f6
;
d2d3 e7e5 g2g4 g7g6
;
d2d3 e7e5 g2g4 h7h6
;
d2d3 e7e5 g2g4 a7a5
;
d2d3 e7e5 g2g4 b7b5
;
d2d3 e7e5 g2g4 c7c5
;
d2d3 e7e5 g2g4 d7d5
;
d2d3 e7e5 g2g4 f7f5
;
d2d3 e7e5 g2g4 g7g5
;
d2d3 e7e5 g2g4 h7h5
;
d2d3 e7e5 h2h4 a7a6
;
d2d3 e7e5 h2h4 b7b6
;
d2d3 e7e5 h2h4 c7c6
;
d2d3 e7e5 h2h4 d7d6
;
d2d3 e7e5 h2h4 f7f6
;
d2d3 e7e5 h2h4 g7g6
;
d2d3 e7e5 h2h4 h7h6
;
d2d3 e7e5 h2h4 a7a5
;
d2d3 e7e5 h2h4 b7b5
;
d2d3 e7e5 h2h4 c7c5
;
d2d3 e7e5 h2h4 d7d5
;
d2d3 e7e5 h2h4 f7f5
;
d2d3 e7e5 h2h4 g7g5
;
d2d3 e7e5 h2h4 h7h5
;
d2d3 f7f5 a2a3 a7a6
;
d2d3 f7f5 a2a3 b7b6
;
d2d3 f7f5 a2a3 c7c6
;
d2d3 f7f5 a2a3 d7d6
;
d2d3 f7f5 a2a3 e7e6
;
d2d3 f7f5 a2a3 g7g6
;
d2d3 f7f5 a2a3 h7h6
;
d2d3 f7f5 a2a3 a7a5
;
d2d3 f7f5 a2a3 b7b5
;
d2d3 f7f5 a2a3 c7c5
;
d2d3 f7f5 a2a3 d7d5
;
d2d3 f7f5 a2a3 e7e5
;
d2d3 f7f5 a2a3 g7g5
;
d2d3 f7f5 a2a3 h7h5
;
d2d3 f7f5 b2b3 a7a6
;
d2d3 f7f5 b2b3 b7b6
;
d2d3 f7f5 b2b3 c7c6
;
d2d3 f7f5 b2b3 d7d6
;
d2d3 f7f5 b2b3 e7e6
;
d2d3 f7f5 b2b3 g7g6
;
d2d3 f7f5 b2b3 h7h6
;
d2d3 f7f5 b2b3 a7a5
;
d2d3 f7f5 b2b3 b7b5
;
d2d3 f7f5 b2b3 c7c5
;
d2d3 f7f5 b2b3 d7d5
;
d2d3 f7f5 b2b3 e7e5
;
d2d3 f7f5 b2b3 g7g5
;
d2d3 f7f5 b2b3 h7h5
;
d2d3 f7f5 c2c3 a7a6
;
d2d3 f7f5 c2c3 b7b6
;
d2d3 f7f5 c2c3 c7c6
;
d2d3 f7f5 c2c3 d7d6
;
d2d3 f7f5 c2c3 e7e6
;
d2d3 f7f5 c2c3 g7g6
;
d2d3 f7f5 c2c3 h7h6
;
d2d3 f7f5 c2c3 a7a5
;
d2d3 f7f5 c2c3 b7b5
;
d2d3 f7f5 c2c3 c7c5
;
d2d3 f7f5 c2c3 d7d5
;
d2d3 f7f5 c2c3 e7e5
;
d2d3 f7f5 c2c3 g7g5
;
d2d3 f7f5 c2c3 h7h5
;
d2d3 f7f5 e2e3 a7a6
;
d2d3 f7f5 e2e3 b7b6
;
d2d3 f7f5 e2e3 c7c6
;
d2d3 f7f5 e2e3 d7d6
;
d2d3 f7f5 e2e3 e7e6
;
d2d3 f7f5 e2e3 g7g6
;
d2d3 f7f5 e2e3 h7h6
;
d2d3 f7f5 e2e3 a7a5
;
d2d3 f7f5 e2e3 b7b5
;
d2d3 f7f5 e2e3 c7c5
;
d2d3 f7f5 e2e3 d7d5
;
d2d3 f7f5 e2e3 e7e5
;
d2d3 f7f5 e2e3 g7g5
;
d2d3 f7f5 e2e3 h7h5
;
d2d3 f7f5 f2f3 a7a6
;
d2d3 f7f5 f2f3 b7b6
;
d2d3 f7f5 f2f3 c7c6
;
d2d3 f7f5 f2f3 d7d6
;
d2d3 f7f5 f2f3 e7e6
;
d2d3 f7f5 f2f3 g7g6
;
d2d3 f7f5 f2f3 h7h6
;
d2d3 f7f5 f2f3 a7a5
;
d2d3 f7f5 f2f3 b7b5
;
d2d3 f7f5 f2f3 c7c5
;
d2d3 f7f5 f2f3 d7d5
;
d2d3 f7f5 f2f3 e7e5
;
d2d3 f7f5 f2f3 g7g5
;
d2d3 f7f5 f2f3 h7h5
;
d2d3 f7f5 g2g3 a7a6
;
d2d3 f7f5 g2g3 b7b6
;
d2d3 f7f5 g2g3 c7c6
;
d2d3 f7f5 g2g3 d7d6
;
d2d3 f7f5 g2g3 e7e6
;
d2d3 f7f5 g2g3 g7g6
;
d2d3 f7f5 g2g3 h7h6
;
d2d3 f7f5 g2g3 a7a5
;
d2d3 f7f5 g2g3 b7b5
;
d2d3 f7f5 g2g3 c7c5
;
d2d3 f7f5 g2g3 d7d5
;
d2d3 f7f5 g2g3 e7e5
;
d2d3 f7f5 g2g3 g7g5
;
d2d3 f7f5 g2g3 h7h5
;
d2d3 f7f5 h2h3 a7a6
;
d2d3 f7f5 h2h3 b7b6
;
d2d3 f7f5 h2h3 c7c6
;
d2d3 f7f5 h2h3 d7d6
;
d2d3 f7f5 h2h3 e7e6
;
d2d3 f7f5 h2h3 g7g6
;
d2d3 f7f5 h2h3 h7h6
;
d2d3 f7f5 h2h3 a7a5
;
d2d3 f7f5 h2h3 b7b5
;
d2d3 f7f5 h2h3 c7c5
;
d2d3 f7f5 h2h3 d7d5
;
d2d3 f7f5 h2h3 e7e5
;
d2d3 f7f5 h2h3 g7g5
;
d2d3 f7f5 h2h3 h7h5
;
d2d3 f7f5 a2a4 a7a6
;
d2d3 f7f5 a2a4 b7b6
;
d2d3 f7f5 a2a4 c7c6
;
d2d3 f7f5 a2a4 d7d6
;
d2d3 f7f5 a2a4 e7e6
;
d2d3 f7f5 a2a4 g7g6
;
d2d3 f7f5 a2a4 h7h6
;
d2d3 f7f5 a2a4 a7a5
;
d2d3 f7f5 a2a4 b7b5
;
d2d3 f7f5 a2a4 c7c5
;
d2d3 f7f5 a2a4 d7d5
;
d2d3 f7f5 a2a4 e7e5
;
d2d3 f7f5 a2a4 g7g5
;
d2d3 f7f5 a2a4 h7h5
;
d2d3 f7f5 b2b4 a7a6
;
d2d3 f7f5 b2b4 b7b6
;
d2d3 f7f5 b2b4 c7c6
;
d2d3 f7f5 b2b4 d7d6
;
d2d3 f7f5 b2b4 e7e6
;
d2d3 f7f5 b2b4 g7g6
;
d2d3 f7f5 b2b4 h7h6
;
d2d3 f7f5 b2b4 a7a5
;
d2d3 f7f5 b2b4 b7b5
;
d2d3 f7f5 b2b4 c7c5
;
d2d3 f7f5 b2b4 d7d5
;
d2d3 f7f5 b2b4 e7e5
;
d2d3 f7f5 b2b4 g7g5
;
d2d3 f7f5 b2b4 h7h5
;
d2d3 f7f5 c2c4 a7a6
;
d2d3 f7f5 c2c4 b7b6
;
d2d3 f7f5 c2c4 c7c6
;
d2d3 f7f5 c2c4 d7d6
;
d2d3 f7f5 c2c4 e7e6
;
d2d3 f7f5 c2c4 g7g6
;
d2d3 f7f5 c2c4 h7h6
;
d2d3 f7f5 c2c4 a7a5
;
d2d3 f7f5 c2c4 b7b5
;
d2d3 f7f5 c2c4 c7c5
;
d2d3 f7f5 c2c4 d7d5
;
d2d3 f7f5 c2c4 e7e5
;
d2d3 f7f5 c2c4 g7g5
;
d2d3 f7f5 c2c4 h7h5
;
d2d3 f7f5 e2e4 a7a6
;
d2d3 f7f5 e2e4 b7b6
;
d2d3 f7f5 e2e4 c7c6
;
d2d3 f7f5 e2e4 d7d6
;
d2d3 f7f5 e2e4 e7e6
;
d2d3 f7f5 e2e4 g7g6
;
d2d3 f7f5 e2e4 h7h6
;
d2d3 f7f5 e2e4 a7a5
;
d2d3 f7f5 e2e4 b7b5
;
d2d3 f7f5 e2e4 c7c5
;
d2d3 f7f5 e2e4 d7d5
;
d2d3 f7f5 e2e4 e7e5
;
d2d3 f7f5 e2e4 g7g5
;
d2d3 f7f5 e2e4 h7h5
;
d2d3 f7f5 f2f4 a7a6
;
d2d3 f7f5 f2f4 b7b6
;
d2d3 f7f5 f2f4 c7c6
;
d2d3 f7f5 f2f4 d7d6
;
d2d3 f7f5 f2f4 e7e6
;
d2d3 f7f5 f2f4 g7g6
;
d2d3 f7f5 f2f4 h7h6
;
d2d3 f7f5 f2f4 a7a5
;
d2d3 f7f5 f2f4 b7b5
;
d2d3 f7f5 f2f4 c7c5
;
d2d3 f7f5 f2f4 d7d5
;
d2d3 f7f5 f2f4 e7e5
;
d2d3 f7f5 f2f4 g7g5
;
d2d3 f7f5 f2f4 h7h5
;
d2d3 f7f5 g2g4 a7a6
;
d2d3 f7f5 g2g4 b7b6
;
d2d3 f7f5 g2g4 c7c6
;
d2d3 f7f5 g2g4 d7d6
;
d2d3 f7f5 g2g4 e7e6
;
d2d3 f7f5 g2g4 g7g6
;
d2d3 f7f5 g2g4 h7h6
;
d2d3 f7f5 g2g4 a7a5
;
d2d3 f7f5 g2g4 b7b5
;
d2d3 f7f5 g2g4 c7c5
;
d2d3 f7f5 g2g4 d7d5
;
d2d3 f7f5 g2g4 e7e5
;
d2d3 f7f5 g2g4 g7g5
;
d2d3 f7f5 g2g4 h7h5
;
d2d3 f7f5 h2h4 a7a6
;
d2d3 f7f5 h2h4 b7b6
;
d2d3 f7f5 h2h4 c7c6
;
d2d3 f7f5 h2h4 d7d6
;
d2d3 f7f5 h2h4 e7e6
;
d2d3 f7f5 h2h4 g7g6
;
d2d3 f7f5 h2h4 h7h6
;
d2d3 f7f5 h2h4 a7a5
;
d2d3 f7f5 h2h4 b7b5
;
d2d3 f7f5 h2h4 c7c5
;
d2d3 f7f5 h2h4 d7d5
;
d2d3 f7f5 h2h4 e7e5
;
d2d3 f7f5 h2h4 g7g5
;
d2d3 f7f5 h2h4 h7h5
;
d2d3 g7g5 a2a3 a7a6
;
d2d3 g7g5 a2a3 b7b6
;
d2d3 g7g5 a2a3 c7c6
;
d2d3 g7g5 a2a3 d7d6
;
d2d3 g7g5 a2a3 e7e6
;
d2d3 g7g5 a2a3 f7f6
;
d2d3 g7g5 a2a3 h7h6
;
d2d3 g7g5 a2a3 a7a5
;
d2d3 g7g5 a2a3 b7b5
;
d2d3 g7g5 a2a3 c7c5
;
d2d3 g7g5 a2a3 d7d5
;
d2d3 g7g5 a2a3 e7e5
;
d2d3 g7g5 a2a3 f7f5
;
d2d3 g7g5 a2a3 h7h5
;
d2d3 g7g5 b2b3 a7a6
;
d2d3 g7g5 b2b3 b7b6
;
d2d3 g7g5 b2b3 c7c6
;
d2d3 g7g5 b2b3 d7d6
;
d2d3 g7g5 b2b3 e7e6
;
d2d3 g7g5 b2b3 f7f6
;
d2d3 g7g5 b2b3 h7h6
;
d2d3 g7g5 b2b3 a7a5
;
d2d3 g7g5 b2b3 b7b5
;
d2d3 g7g5 b2b3 c7c5
;
d2d3 g7g5 b2b3 d7d5
;
d2d3 g7g5 b2b3 e7e5
;
d2d3 g7g5 b2b3 f7f5
;
d2d3 g7g5 b2b3 h7h5
;
d2d3 g7g5 c2c3 a7a6
;
d2d3 g7g5 c2c3 b7b6
;
d2d3 g7g5 c2c3 c7c6
;
d2d3 g7g5 c2c3 d7d6
;
d2d3 g7g5 c2c3 e7e6
;
d2d3 g7g5 c2c3 f7f6
;
d2d3 g7g5 c2c3 h7h6
;
d2d3 g7g5 c2c3 a7a5
;
d2d3 g7g5 c2c3 b7b5
;
d2d3 g7g5 c2c3 c7c5
;
d2d3 g7g5 c2c3 d7d5
;
d2d3 g7g5 c2c3 e7e5
;
d2d3 g7g5 c2c3 f7f5
;
d2d3 g7g5 c2c3 h7h5
;
d2d3 g7g5 e2e3 a7a6
;
d2d3 g7g5 e2e3 b7b6
;
d2d3 g7g5 e2e3 c7c6
;
d2d3 g7g5 e2e3 d7d6
;
d2d3 g7g5 e2e3 e7e6
;
d2d3 g7g5 e2e3 f7f6
;
d2d3 g7g5 e2e3 h7h6
;
d2d3 g7g5 e2e3 a7a5
;
d2d3 g7g5 e2e3 b7b5
;
d2d3 g7g5 e2e3 c7c5
;
d2d3 g7g5 e2e3 d7d5
;
d2d3 g7g5 e2e3 e7e5
;
d2d3 g7g5 e2e3 f7f5
;
d2d3 g7g5 e2e3 h7h5
;
d2d3 g7g5 f2f3 a7a6
;
d2d3 g7g5 f2f3 b7b6
;
d2d3 g7g5 f2f3 c7c6
;
d2d3 g7g5 f2f3 d7d6
;
d2d3 g7g5 f2f3 e7e6
;
d2d3 g7g5 f2f3 f7f6
;
d2d3 g7g5 f2f3 h7h6
;
d2d3 g7g5 f2f3 a7a5
;
d2d3 g7g5 f2f3 b7b5
;
d2d3 g7g5 f2f3 c7c5
;
d2d3 g7g5 f2f3 d7d5
;
d2d3 g7g5 f2f3 e7e5
;
d2d3 g7g5 f2f3 f7f5
;
d2d3 g7g5 f2f3 h7h5
;
d2d3 g7g5 g2g3 a7a6
;
d2d3 g7g5 g2g3 b7b6
;
d2d3 g7g5 g2g3 c7c6
;
d2d3 g7g5 g2g3 d7d6
;
d2d3 g7g5 g2g3 e7e6
;
d2d3 g7g5 g2g3 f7f6
;
d2d3 g7g5 g2g3 h7h6
;
d2d3 g7g5 g2g3 a7a5
;
d2d3 g7g5 g2g3 b7b5
;
d2d3 g7g5 g2g3 c7c5
;
d2d3 g7g5 g2g3 d7d5
;
d2d3 g7g5 g2g3 e7e5
;
d2d3 g7g5 g2g3 f7f5
;
d2d3 g7g5 g2g3 h7h5
;
d2d3 g7g5 h2h3 a7a6
;
d2d3 g7g5 h2h3 b7b6
;
d2d3 g7g5 h2h3 c7c6
;
d2d3 g7g5 h2h3 d7d6
;
d2d3 g7g5 h2h3 e7e6
;
d2d3 g7g5 h2h3 f7f6
;
d2d3 g7g5 h2h3 h7h6
;
d2d3 g7g5 h2h3 a7a5
;
d2d3 g7g5 h2h3 b7b5
;
d2d3 g7g5 h2h3 c7c5
;
d2d3 g7g5 h2h3 d7d5
;
d2d3 g7g5 h2h3 e7e5
;
d2d3 g7g5 h2h3 f7f5
;
d2d3 g7g5 h2h3 h7h5
;
d2d3 g7g5 a2a4 a7a6
;
d2d3 g7g5 a2a4 b7b6
;
d2d3 g7g5 a2a4 c7c6
;
d2d3 g7g5 a2a4 d7d6
;
d2d3 g7g5 a2a4 e7e6
;
d2d3 g7g5 a2a4 f7f6
;
d2d3 g7g5 a2a4 h7h6
;
d2d3 g7g5 a2a4 a7a5
;
d2d3 g7g5 a2a4 b7b5
;
d2d3 g7g5 a2a4 c7c5
;
d2d3 g7g5 a2a4 d7d5
;
d2d3 g7g5 a2a4 e7e5
;
d2d3 g7g5 a2a4 f7f5
;
d2d3 g7g5 a2a4 h7h5
;
d2d3 g7g5 b2b4 a7a6
;
d2d3 g7g5 b2b4 b7b6
;
d2d3 g7g5 b2b4 c7c6
;
d2d3 g7g5 b2b4 d7d6
;
d2d3 g7g5 b2b4 e7e6
;
d2d3 g7g5 b2b4 f7f6
;
d2d3 g7g5 b2b4 h7h6
;
d2d3 g7g5 b2b4 a7a5
;
d2d3 g7g5 b2b4 b7b5
;
d2d3 g7g5 b2b4 c7c5
;
d2d3 g7g5 b2b4 d7d5
;
d2d3 g7g5 b2b4 e7e5
;
d2d3 g7g5 b2b4 f7f5
;
d2d3 g7g5 b2b4 h7h5
;
d2d3 g7g5 c2c4 a7a6
;
d2d3 g7g5 c2c4 b7b6
;
d2d3 g7g5 c2c4 c7c6
;
d2d3 g7g5 c2c4 d7d6
;
d2d3 g7g5 c2c4 e7e6
;
d2d3 g7g5 c2c4 f7f6
;
d2d3 g7g5 c2c4 h7h6
;
d2d3 g7g5 c2c4 a7a5
;
d2d3 g7g5 c2c4 b7b5
;
d2d3 g7g5 c2c4 c7c5
;
d2d3 g7g5 c2c4 d7d5
;
d2d3 g7g5 c2c4 e7e5
;
d2d3 g7g5 c2c4 f7f5
;
d2d3 g7g5 c2c4 h7h5
;
d2d3 g7g5 e2e4 a7a6
;
d2d3 g7g5 e2e4 b7b6
;
d2d3 g7g5 e2e4 c7c6
;
d2d3 g7g5 e2e4 d7d6
;
d2d3 g7g5 e2e4 e7e6
;
d2d3 g7g5 e2e4 f7f6
;
d2d3 g7g5 e2e4 h7h6
;
d2d3 g7g5 e2e4 a7a5
;
d2d3 g7g5 e2e4 b7b5
;
d2d3 g7g5 e2e4 c7c5
;
d2d3 g7g5 e2e4 d7d5
;
d2d3 g7g5 e2e4 e7e5
;
d2d3 g7g5 e2e4 f7f5
;
d2d3 g7g5 e2e4 h7h5
;
d2d3 g7g5 f2f4 a7a6
;
d2d3 g7g5 f2f4 b7b6
;
d2d3 g7g5 f2f4 c7c6
;
d2d3 g7g5 f2f4 d7d6
;
d2d3 g7g5 f2f4 e7e6
;
d2d3 g7g5 f2f4 f7f6
;
d2d3 g7g5 f2f4 h7h6
;
d2d3 g7g5 f2f4 a7a5
;
d2d3 g7g5 f2f4 b7b5
;
d2d3 g7g5 f2f4 c7c5
;
d2d3 g7g5 f2f4 d7d5
;
d2d3 g7g5 f2f4 e7e5
;
d2d3 g7g5 f2f4 f7f5
;
d2d3 g7g5 f2f4 h7h5
;
d2d3 g7g5 g2g4 a7a6
;
d2d3 g7g5 g2g4 b7b6
;
d2d3 g7g5 g2g4 c7c6
;
d2d3 g7g5 g2g4 d7d6
;
d2d3 g7g5 g2g4 e7e6
;
d2d3 g7g5 g2g4 f7f6
;
d2d3 g7g5 g2g4 h7h6
;
d2d3 g7g5 g2g4 a7a5
;
d2d3 g7g5 g2g4 b7b5
;
d2d3 g7g5 g2g4 c7c5
;
d2d3 g7g5 g2g4 d7d5
;
d2d3 g7g5 g2g4 e7e5
;
d2d3 g7g5 g2g4 f7f5
;
d2d3 g7g5 g2g4 h7h5
;
d2d3 g7g5 h2h4 a7a6
;
d2d3 g7g5 h2h4 b7b6
;
d2d3 g7g5 h2h4 c7c6
;
d2d3 g7g5 h2h4 d7d6
;
d2d3 g7g5 h2h4 e7e6
;
d2d3 g7g5 h2h4 f7f6
;
d2d3 g7g5 h2h4 h7h6
;
d2d3 g7g5 h2h4 a7a5
;
d2d3 g7g5 h2h4 b7b5
;
d2d3 g7g5 h2h4 c7c5
;
d2d3 g7g5 h2h4 d7d5
;
d2d3 g7g5 h2h4 e7e5
;
d2d3 g7g5 h2h4 f7f5
;
d2d3 g7g5 h2h4 h7h5
;
d2d3 h7h5 a2a3 a7a6
;
d2d3 h7h5 a2a3 b7b6
;
d2d3 h7h5 a2a3 c7c6
;
d2d3 h7h5 a2a3 d7d6
;
d2d3 h7h5 a2a3 e7e6
;
d2d3 h7h5 a2a3 f7f6
;
d2d3 h7h5 a2a3 g7g6
;
d2d3 h7h5 a2a3 a7a5
;
d2d3 h7h5 a2a3 b7b5
;
d2d3 h7h5 a2a3 c7c5
;
d2d3 h7h5 a2a3 d7d5
;
d2d3 h7h5 a2a3 e7e5
;
d2d3 h7h5 a2a3 f7f5
;
d2d3 h7h5 a2a3 g7g5
;
d2d3 h7h5 b2b3 a7a6
;
d2d3 h7h5 b2b3 b7b6
;
d2d3 h7h5 b2b3 c7c6
;
d2d3 h7h5 b2b3 d7d6
;
d2d3 h7h5 b2b3 e7e6
;
d2d3 h7h5 b2b3 f7f6
;
d2d3 h7h5 b2b3 g7g6
;
d2d3 h7h5 b2b3 a7a5
;
d2d3 h7h5 b2b3 b7b5
;
d2d3 h7h5 b2b3 c7c5
;
d2d3 h7h5 b2b3 d7d5
;
d2d3 h7h5 b2b3 e7e5
;
d2d3 h7h5 b2b3 f7f5
;
d2d3 h7h5 b2b3 g7g5
;
d2d3 h7h5 c2c3 a7a6
;
d2d3 h7h5 c2c3 b7b6
;
d2d3 h7h5 c2c3 c7c6
;
d2d3 h7h5 c2c3 d7d6
;
d2d3 h7h5 c2c3 e7e6
;
d2d3 h7h5 c2c3 f7f6
;
d2d3 h7h5 c2c3 g7g6
;
d2d3 h7h5 c2c3 a7a5
;
d2d3 h7h5 c2c3 b7b5
;
d2d3 h7h5 c2c3 c7c5
;
d2d3 h7h5 c2c3 d7d5
;
d2d3 h7h5 c2c3 e7e5
;
d2d3 h7h5 c2c3 f7f5
;
d2d3 h7h5 c2c3 g7g5
;
d2d3 h7h5 e2e3 a7a6
;
d2d3 h7h5 e2e3 b7b6
;
d2d3 h7h5 e2e3 c7c6
;
d2d3 h7h5 e2e3 d7d6
;
d2d3 h7h5 e2e3 e7e6
;
d2d3 h7h5 e2e3 f7f6
;
d2d3 h7h5 e2e3 g7g6
;
d2d3 h7h5 e2e3 a7a5
;
d2d3 h7h5 e2e3 b7b5
;
d2d3 h7h5 e2e3 c7c5
;
d2d3 h7h5 e2e3 d7d5
;
d2d3 h7h5 e2e3 e7e5
;
d2d3 h7h5 e2e3 f7f5
;
d2d3 h7h5 e2e3 g7g5
;
d2d3 h7h5 f2f3 a7a6
;
d2d3 h7h5 f2f3 b7b6
;
d2d3 h7h5 f2f3 c7c6
;
d2d3 h7h5 f2f3 d7d6
;
d2d3 h7h5 f2f3 e7e6
;
d2d3 h7h5 f2f3 f7f6
;
d2d3 h7h5 f2f3 g7g6
;
d2d3 h7h5 f2f3 a7a5
;
d2d3 h7h5 f2f3 b7b5
;
d2d3 h7h5 f2f3 c7c5
;
d2d3 h7h5 f2f3 d7d5
;
d2d3 h7h5 f2f3 e7e5
;
d2d3 h7h5 f2f3 f7f5
;
d2d3 h7h5 f2f3 g7g5
;
d2d3 h7h5 g2g3 a7a6
;
d2d3 h7h5 g2g3 b7b6
;
d2d3 h7h5 g2g3 c7c6
;
d2d3 h7h5 g2g3 d7d6
;
d2d3 h7h5 g2g3 e7e6
;
d2d3 h7h5 g2g3 f7f6
;
d2d3 h7h5 g2g3 g7g6
;
d2d3 h7h5 g2g3 a7a5
;
d2d3 h7h5 g2g3 b7b5
;
d2d3 h7h5 g2g3 c7c5
;
d2d3 h7h5 g2g3 d7d5
;
d2d3 h7h5 g2g3 e7e5
;
d2d3 h7h5 g2g3 f7f5
;
d2d3 h7h5 g2g3 g7g5
;
d2d3 h7h5 h2h3 a7a6
;
d2d3 h7h5 h2h3 b7b6
;
d2d3 h7h5 h2h3 c7c6
;
d2d3 h7h5 h2h3 d7d6
;
d2d3 h7h5 h2h3 e7e6
;
d2d3 h7h5 h2h3 f7f6
;
d2d3 h7h5 h2h3 g7g6
;
d2d3 h7h5 h2h3 a7a5
;
d2d3 h7h5 h2h3 b7b5
;
d2d3 h7h5 h2h3 c7c5
;
d2d3 h7h5 h2h3 d7d5
;
d2d3 h7h5 h2h3 e7e5
;
d2d3 h7h5 h2h3 f7f5
;
d2d3 h7h5 h2h3 g7g5
;
d2d3 h7h5 a2a4 a7a6
;
d2d3 h7h5 a2a4 b7b6
;
d2d3 h7h5 a2a4 c7c6
;
d2d3 h7h5 a2a4 d7d6
;
d2d3 h7h5 a2a4 e7e6
;
d2d3 h7h5 a2a4 f7f6
;
d2d3 h7h5 a2a4 g7g6
;
d2d3 h7h5 a2a4 a7a5
;
d2d3 h7h5 a2a4 b7b5
;
d2d3 h7h5 a2a4 c7c5
;
d2d3 h7h5 a2a4 d7d5
;
d2d3 h7h5 a2a4 e7e5
;
d2d3 h7h5 a2a4 f7f5
;
d2d3 h7h5 a2a4 g7g5
;
d2d3 h7h5 b2b4 a7a6
;
d2d3 h7h5 b2b4 b7b6
;
d2d3 h7h5 b2b4 c7c6
;
d2d3 h7h5 b2b4 d7d6
;
d2d3 h7h5 b2b4 e7e6
;
d2d3 h7h5 b2b4 f7f6
;
d2d3 h7h5 b2b4 g7g6
;
d2d3 h7h5 b2b4 a7a5
;
d2d3 h7h5 b2b4 b7b5
;
d2d3 h7h5 b2b4 c7c5
;
d2d3 h7h5 b2b4 d7d5
;
d2d3 h7h5 b2b4 e7e5
;
d2d3 h7h5 b2b4 f7f5
;
d2d3 h7h5 b2b4 g7g5
;
d2d3 h7h5 c2c4 a7a6
;
d2d3 h7h5 c2c4 b7b6
;
d2d3 h7h5 c2c4 c7c6
;
d2d3 h7h5 c2c4 d7d6
;
d2d3 h7h5 c2c4 e7e6
;
d2d3 h7h5 c2c4 f7f6
;
d2d3 h7h5 c2c4 g7g6
;
d2d3 h7h5 c2c4 a7a5
;
d2d3 h7h5 c2c4 b7b5
;
d2d3 h7h5 c2c4 c7c5
;
d2d3 h7h5 c2c4 d7d5
;
d2d3 h7h5 c2c4 e7e5
;
d2d3 h7h5 c2c4 f7f5
;
d2d3 h7h5 c2c4 g7g5
;
d2d3 h7h5 e2e4 a7a6
;
d2d3 h7h5 e2e4 b7b6
;
d2d3 h7h5 e2e4 c7c6
;
d2d3 h7h5 e2e4 d7d6
;
d2d3 h7h5 e2e4 e7e6
;
d2d3 h7h5 e2e4 f7f6
;
d2d3 h7h5 e2e4 g7g6
;
d2d3 h7h5 e2e4 a7a5
;
d2d3 h7h5 e2e4 b7b5
;
d2d3 h7h5 e2e4 c7c5
;
d2d3 h7h5 e2e4 d7d5
;
d2d3 h7h5 e2e4 e7e5
;
d2d3 h7h5 e2e4 f7f5
;
d2d3 h7h5 e2e4 g7g5
;
d2d3 h7h5 f2f4 a7a6
;
d2d3 h7h5 f2f4 b7b6
;
d2d3 h7h5 f2f4 c7c6
;
d2d3 h7h5 f2f4 d7d6
;
d2d3 h7h5 f2f4 e7e6
;
d2d3 h7h5 f2f4 f7f6
;
d2d3 h7h5 f2f4 g7g6
;
d2d3 h7h5 f2f4 a7a5
;
d2d3 h7h5 f2f4 b7b5
;
d2d3 h7h5 f2f4 c7c5
;
d2d3 h7h5 f2f4 d7d5
;
d2d3 h7h5 f2f4 e7e5
;
d2d3 h7h5 f2f4 f7f5
;
d2d3 h7h5 f2f4 g7g5
;
d2d3 h7h5 g2g4 a7a6
;
d2d3 h7h5 g2g4 b7b6
;
d2d3 h7h5 g2g4 c7c6
;
d2d3 h7h5 g2g4 d7d6
;
d2d3 h7h5 g2g4 e7e6
;
d2d3 h7h5 g2g4 f7f6
;
d2d3 h7h5 g2g4 g7g6
;
d2d3 h7h5 g2g4 a7a5
;
d2d3 h7h5 g2g4 b7b5
;
d2d3 h7h5 g2g4 c7c5
;
d2d3 h7h5 g2g4 d7d5
;
d2d3 h7h5 g2g4 e7e5
;
d2d3 h7h5 g2g4 f7f5
;
d2d3 h7h5 g2g4 g7g5
;
d2d3 h7h5 h2h4 a7a6
;
d2d3 h7h5 h2h4 b7b6
;
d2d3 h7h5 h2h4 c7c6
;
d2d3 h7h5 h2h4 d7d6
;
d2d3 h7h5 h2h4 e7e6
;
d2d3 h7h5 h2h4 f7f6
;
d2d3 h7h5 h2h4 g7g6
;
d2d3 h7h5 h2h4 a7a5
;
d2d3 h7h5 h2h4 b7b5
;
d2d3 h7h5 h2h4 c7c5
;
d2d3 h7h5 h2h4 d7d5
;
d2d3 h7h5 h2h4 e7e5
;
d2d3 h7h5 h2h4 f7f5
;
d2d3 h7h5 h2h4 g7g5
;
e2e3 a7a6 a2a3 b7b6
;
e2e3 a7a6 a2a3 c7c6
;
e2e3 a7a6 a2a3 d7d6
;
e2e3 a7a6 a2a3 e7e6
;
e2e3 a7a6 a2a3 f7f6
;
e2e3 a7a6 a2a3 g7g6
;
e2e3 a7a6 a2a3 h7h6
;
e2e3 a7a6 a2a3 b7b5
;
e2e3 a7a6 a2a3 c7c5
;
e2e3 a7a6 a2a3 d7d5
;
e2e3 a7a6 a2a3 e7e5
;
e2e3 a7a6 a2a3 f7f5
;
e2e3 a7a6 a2a3 g7g5
;
e2e3 a7a6 a2a3 h7h5
;
e2e3 a7a6 b2b3 b7b6
;
e2e3 a7a6 b2b3 c7c6
;
e2e3 a7a6 b2b3 d7d6
;
e2e3 a7a6 b2b3 e7e6
;
e2e3 a7a6 b2b3 f7f6
;
e2e3 a7a6 b2b3 g7g6
;
e2e3 a7a6 b2b3 h7h6
;
e2e3 a7a6 b2b3 b7b5
;
e2e3 a7a6 b2b3 c7c5
;
e2e3 a7a6 b2b3 d7d5
;
e2e3 a7a6 b2b3 e7e5
;
e2e3 a7a6 b2b3 f7f5
;
e2e3 a7a6 b2b3 g7g5
;
e2e3 a7a6 b2b3 h7h5
;
e2e3 a7a6 c2c3 b7b6
;
e2e3 a7a6 c2c3 c7c6
;
e2e3 a7a6 c2c3 d7d6
;
e2e3 a7a6 c2c3 e7e6
;
e2e3 a7a6 c2c3 f7f6
;
e2e3 a7a6 c2c3 g7g6
;
e2e3 a7a6 c2c3 h7h6
;
e2e3 a7a6 c2c3 b7b5
;
e2e3 a7a6 c2c3 c7c5
;
e2e3 a7a6 c2c3 d7d5
;
e2e3 a7a6 c2c3 e7e5
;
e2e3 a7a6 c2c3 f7f5
;
e2e3 a7a6 c2c3 g7g5
;
e2e3 a7a6 c2c3 h7h5
;
e2e3 a7a6 d2d3 b7b6
;
e2e3 a7a6 d2d3 c7c6
;
e2e3 a7a6 d2d3 d7d6
;
e2e3 a7a6 d2d3 e7e6
;
e2e3 a7a6 d2d3 f7f6
;
e2e3 a7a6 d2d3 g7g6
;
e2e3 a7a6 d2d3 h7h6
;
e2e3 a7a6 d2d3 b7b5
;
e2e3 a7a6 d2d3 c7c5
;
e2e3 a7a6 d2d3 d7d5
;
e2e3 a7a6 d2d3 e7e5
;
e2e3 a7a6 d2d3 f7f5
;
e2e3 a7a6 d2d3 g7g5
;
e2e3 a7a6 d2d3 h7h5
;
e2e3 a7a6 f2f3 b7b6
;
e2e3 a7a6 f2f3 c7c6
;
e2e3 a7a6 f2f3 d7d6
;
e2e3 a7a6 f2f3 e7e6
;
e2e3 a7a6 f2f3 f7f6
;
e2e3 a7a6 f2f3 g7g6
;
e2e3 a7a6 f2f3 h7h6
;
e2e3 a7a6 f2f3 b7b5
;
e2e3 a7a6 f2f3 c7c5
;
e2e3 a7a6 f2f3 d7d5
;
e2e3 a7a6 f2f3 e7e5
;
e2e3 a7a6 f2f3 f7f5
;
e2e3 a7a6 f2f3 g7g5
;
e2e3 a7a6 f2f3 h7h5
;
e2e3 a7a6 g2g3 b7b6
;
e2e3 a7a6 g2g3 c7c6
;
e2e3 a7a6 g2g3 d7d6
;
e2e3 a7a6 g2g3 e7e6
;
e2e3 a7a6 g2g3 f7f6
;
e2e3 a7a6 g2g3 g7g6
;
e2e3 a7a6 g2g3 h7h6
;
e2e3 a7a6 g2g3 b7b5
;
e2e3 a7a6 g2g3 c7c5
;
e2e3 a7a6 g2g3 d7d5
;
e2e3 a7a6 g2g3 e7e5
;
e2e3 a7a6 g2g3 f7f5
;
e2e3 a7a6 g2g3 g7g5
;
e2e3 a7a6 g2g3 h7h5
;
e2e3 a7a6 h2h3 b7b6
;
e2e3 a7a6 h2h3 c7c6
;
e2e3 a7a6 h2h3 d7d6
;
e2e3 a7a6 h2h3 e7e6
;
e2e3 a7a6 h2h3 f7f6
;
e2e3 a7a6 h2h3 g7g6
;
e2e3 a7a6 h2h3 h7h6
;
e2e3 a7a6 h2h3 b7b5
;
e2e3 a7a6 h2h3 c7c5
;
e2e3 a7a6 h2h3 d7d5
;
e2e3 a7a6 h2h3 e7e5
;
e2e3 a7a6 h2h3 f7f5
;
e2e3 a7a6 h2h3 g7g5
;
e2e3 a7a6 h2h3 h7h5
;
e2e3 a7a6 a2a4 b7b6
;
e2e3 a7a6 a2a4 c7c6
;
e2e3 a7a6 a2a4 d7d6
;
e2e3 a7a6 a2a4 e7e6
;
e2e3 a7a6 a2a4 f7f6
;
e2e3 a7a6 a2a4 g7g6
;
e2e3 a7a6 a2a4 h7h6
;
e2e3 a7a6 a2a4 b7b5
;
e2e3 a7a6 a2a4 c7c5
;
e2e3 a7a6 a2a4 d7d5
;
e2e3 a7a6 a2a4 e7e5
;
e2e3 a7a6 a2a4 f7f5
;
e2e3 a7a6 a2a4 g7g5
;
e2e3 a7a6 a2a4 h7h5
;
e2e3 a7a6 b2b4 b7b6
;
e2e3 a7a6 b2b4 c7c6
;
e2e3 a7a6 b2b4 d7d6
;
e2e3 a7a6 b2b4 e7e6
;
e2e3 a7a6 b2b4 f7f6
;
e2e3 a7a6 b2b4 g7g6
;
e2e3 a7a6 b2b4 h7h6
;
e2e3 a7a6 b2b4 b7b5
;
e2e3 a7a6 b2b4 c7c5
;
e2e3 a7a6 b2b4 d7d5
;
e2e3 a7a6 b2b4 e7e5
;
e2e3 a7a6 b2b4 f7f5
;
e2e3 a7a6 b2b4 g7g5
;
e2e3 a7a6 b2b4 h7h5
;
e2e3 a7a6 c2c4 b7b6
;
e2e3 a7a6 c2c4 c7c6
;
e2e3 a7a6 c2c4 d7d6
;
e2e3 a7a6 c2c4 e7e6
;
e2e3 a7a6 c2c4 f7f6
;
e2e3 a7a6 c2c4 g7g6
;
e2e3 a7a6 c2c4 h7h6
;
e2e3 a7a6 c2c4 b7b5
;
e2e3 a7a6 c2c4 c7c5
;
e2e3 a7a6 c2c4 d7d5
;
e2e3 a7a6 c2c4 e7e5
;
e2e3 a7a6 c2c4 f7f5
;
e2e3 a7a6 c2c4 g7g5
;
e2e3 a7a6 c2c4 h7h5
;
e2e3 a7a6 d2d4 b7b6
;
e2e3 a7a6 d2d4 c7c6
;
e2e3 a7a6 d2d4 d7d6
;
e2e3 a7a6 d2d4 e7e6
;
e2e3 a7a6 d2d4 f7f6
;
e2e3 a7a6 d2d4 g7g6
;
e2e3 a7a6 d2d4 h7h6
;
e2e3 a7a6 d2d4 b7b5
;
e2e3 a7a6 d2d4 c7c5
;
e2e3 a7a6 d2d4 d7d5
;
e2e3 a7a6 d2d4 e7e5
;
e2e3 a7a6 d2d4 f7f5
;
e2e3 a7a6 d2d4 g7g5
;
e2e3 a7a6 d2d4 h7h5
;
e2e3 a7a6 f2f4 b7b6
;
e2e3 a7a6 f2f4 c7c6
;
e2e3 a7a6 f2f4 d7d6
;
e2e3 a7a6 f2f4 e7e6
;
e2e3 a7a6 f2f4 f7f6
;
e2e3 a7a6 f2f4 g7g6
;
e2e3 a7a6 f2f4 h7h6
;
e2e3 a7a6 f2f4 b7b5
;
e2e3 a7a6 f2f4 c7c5
;
e2e3 a7a6 f2f4 d7d5
;
e2e3 a7a6 f2f4 e7e5
;
e2e3 a7a6 f2f4 f7f5
;
e2e3 a7a6 f2f4 g7g5
;
e2e3 a7a6 f2f4 h7h5
;
e2e3 a7a6 g2g4 b7b6
;
e2e3 a7a6 g2g4 c7c6
;
e2e3 a7a6 g2g4 d7d6
;
e2e3 a7a6 g2g4 e7e6
;
e2e3 a7a6 g2g4 f7f6
;
e2e3 a7a6 g2g4 g7g6
;
e2e3 a7a6 g2g4 h7h6
;
e2e3 a7a6 g2g4 b7b5
;
e2e3 a7a6 g2g4 c7c5
;
e2e3 a7a6 g2g4 d7d5
;
e2e3 a7a6 g2g4 e7e5
;
e2e3 a7a6 g2g4 f7f5
;
e2e3 a7a6 g2g4 g7g5
;
e2e3 a7a6 g2g4 h7h5
;
e2e3 a7a6 h2h4 b7b6
;
e2e3 a7a6 h2h4 c7c6
;
e2e3 a7a6 h2h4 d7d6
;
e2e3 a7a6 h2h4 e7e6
;
e2e3 a7a6 h2h4 f7f6
;
e2e3 a7a6 h2h4 g7g6
;
e2e3 a7a6 h2h4 h7h6
;
e2e3 a7a6 h2h4 b7b5
;
e2e3 a7a6 h2h4 c7c5
;
e2e3 a7a6 h2h4 d7d5
;
e2e3 a7a6 h2h4 e7e5
;
e2e3 a7a6 h2h4 f7f5
;
e2e3 a7a6 h2h4 g7g5
;
e2e3 a7a6 h2h4 h7h5
;
e2e3 b7b6 a2a3 a7a6
;
e2e3 b7b6 a2a3 c7c6
;
e2e3 b7b6 a2a3 d7d6
;
e2e3 b7b6 a2a3 e7e6
;
e2e3 b7b6 a2a3 f7f6
;
e2e3 b7b6 a2a3 g7g6
;
e2e3 b7b6 a2a3 h7h6
;
e2e3 b7b6 a2a3 a7a5
;
e2e3 b7b6 a2a3 c7c5
;
e2e3 b7b6 a2a3 d7d5
;
e2e3 b7b6 a2a3 e7e5
;
e2e3 b7b6 a2a3 f7f5
;
e2e3 b7b6 a2a3 g7g5
;
e2e3 b7b6 a2a3 h7h5
;
e2e3 b7b6 b2b3 a7a6
;
e2e3 b7b6 b2b3 c7c6
;
e2e3 b7b6 b2b3 d7d6
;
e2e3 b7b6 b2b3 e7e6
;
e2e3 b7b6 b2b3 f7f6
;
e2e3 b7b6 b2b3 g7g6
;
e2e3 b7b6 b2b3 h7h6
;
e2e3 b7b6 b2b3 a7a5
;
e2e3 b7b6 b2b3 c7c5
;
e2e3 b7b6 b2b3 d7d5
;
e2e3 b7b6 b2b3 e7e5
;
e2e3 b7b6 b2b3 f7f5
;
e2e3 b7b6 b2b3 g7g5
;
e2e3 b7b6 b2b3 h7h5
;
e2e3 b7b6 c2c3 a7a6
;
e2e3 b7b6 c2c3 c7c6
;
e2e3 b7b6 c2c3 d7d6
;
e2e3 b7b6 c2c3 e7e6
;
e2e3 b7b6 c2c3 f7f6
;
e2e3 b7b6 c2c3 g7g6
;
e2e3 b7b6 c2c3 h7h6
;
e2e3 b7b6 c2c3 a7a5
;
e2e3 b7b6 c2c3 c7c5
;
e2e3 b7b6 c2c3 d7d5
;
e2e3 b7b6 c2c3 e7e5
;
e2e3 b7b6 c2c3 f7f5
;
e2e3 b7b6 c2c3 g7g5
;
e2e3 b7b6 c2c3 h7h5
;
e2e3 b7b6 d2d3 a7a6
;
e2e3 b7b6 d2d3 c7c6
;
e2e3 b7b6 d2d3 d7d6
;
e2e3 b7b6 d2d3 e7e6
;
e2e3 b7b6 d2d3 f7f6
;
e2e3 b7b6 d2d3 g7g6
;
e2e3 b7b6 d2d3 h7h6
;
e2e3 b7b6 d2d3 a7a5
;
e2e3 b7b6 d2d3 c7c5
;
e2e3 b7b6 d2d3 d7d5
;
e2e3 b7b6 d2d3 e7e5
;
e2e3 b7b6 d2d3 f7f5
;
e2e3 b7b6 d2d3 g7g5
;
e2e3 b7b6 d2d3 h7h5
;
e2e3 b7b6 f2f3 a7a6
;
e2e3 b7b6 f2f3 c7c6
;
e2e3 b7b6 f2f3 d7d6
;
e2e3 b7b6 f2f3 e7e6
;
e2e3 b7b6 f2f3 f7f6
;
e2e3 b7b6 f2f3 g7g6
;
e2e3 b7b6 f2f3 h7h6
;
e2e3 b7b6 f2f3 a7a5
;
e2e3 b7b6 f2f3 c7c5
;
e2e3 b7b6 f2f3 d7d5
;
e2e3 b7b6 f2f3 e7e5
;
e2e3 b7b6 f2f3 f7f5
;
e2e3 b7b6 f2f3 g7g5
;
e2e3 b7b6 f2f3 h7h5
;
e2e3 b7b6 g2g3 a7a6
;
e2e3 b7b6 g2g3 c7c6
;
e2e3 b7b6 g2g3 d7d6
;
e2e3 b7b6 g2g3 e7e6
;
e2e3 b7b6 g2g3 f7f6
;
e2e3 b7b6 g2g3 g7g6
;
e2e3 b7b6 g2g3 h7h6
;
e2e3 b7b6 g2g3 a7a5
;
e2e3 b7b6 g2g3 c7c5
;
e2e3 b7b6 g2g3 d7d5
;
e2e3 b7b6 g2g3 e7e5
;
e2e3 b7b6 g2g3 f7f5
;
e2e3 b7b6 g2g3 g7g5
;
e2e3 b7b6 g2g3 h7h5
;
e2e3 b7b6 h2h3 a7a6
;
e2e3 b7b6 h2h3 c7c6
;
e2e3 b7b6 h2h3 d7d6
;
e2e3 b7b6 h2h3 e7e6
;
e2e3 b7b6 h2h3 f7f6
;
e2e3 b7b6 h2h3 g7g6
;
e2e3 b7b6 h2h3 h7h6
;
e2e3 b7b6 h2h3 a7a5
;
e2e3 b7b6 h2h3 c7c5
;
e2e3 b7b6 h2h3 d7d5
;
e2e3 b7b6 h2h3 e7e5
;
e2e3 b7b6 h2h3 f7f5
;
e2e3 b7b6 h2h3 g7g5
;
e2e3 b7b6 h2h3 h7h5
;
e2e3 b7b6 a2a4 a7a6
;
e2e3 b7b6 a2a4 c7c6
;
e2e3 b7b6 a2a4 d7d6
;
e2e3 b7b6 a2a4 e7e6
;
e2e3 b7b6 a2a4 f7f6
;
e2e3 b7b6 a2a4 g7g6
;
e2e3 b7b6 a2a4 h7h6
;
e2e3 b7b6 a2a4 a7a5
;
e2e3 b7b6 a2a4 c7c5
;
e2e3 b7b6 a2a4 d7d5
;
e2e3 b7b6 a2a4 e7e5
;
e2e3 b7b6 a2a4 f7f5
;
e2e3 b7b6 a2a4 g7g5
;
e2e3 b7b6 a2a4 h7h5
;
e2e3 b7b6 b2b4 a7a6
;
e2e3 b7b6 b2b4 c7c6
;
e2e3 b7b6 b2b4 d7d6
;
e2e3 b7b6 b2b4 e7e6
;
e2e3 b7b6 b2b4 f7f6
;
e2e3 b7b6 b2b4 g7g6
;
e2e3 b7b6 b2b4 h7h6
;
e2e3 b7b6 b2b4 a7a5
;
e2e3 b7b6 b2b4 c7c5
;
e2e3 b7b6 b2b4 d7d5
;
e2e3 b7b6 b2b4 e7e5
;
e2e3 b7b6 b2b4 f7f5
;
e2e3 b7b6 b2b4 g7g5
;
e2e3 b7b6 b2b4 h7h5
;
e2e3 b7b6 c2c4 a7a6
;
e2e3 b7b6 c2c4 c7c6
;
e2e3 b7b6 c2c4 d7d6
;
e2e3 b7b6 c2c4 e7e6
;
e2e3 b7b6 c2c4 f7f6
;
e2e3 b7b6 c2c4 g7g6
;
e2e3 b7b6 c2c4 h7h6
;
e2e3 b7b6 c2c4 a7a5
;
e2e3 b7b6 c2c4 c7c5
;
e2e3 b7b6 c2c4 d7d5
;
e2e3 b7b6 c2c4 e7e5
;
e2e3 b7b6 c2c4 f7f5
;
e2e3 b7b6 c2c4 g7g5
;
e2e3 b7b6 c2c4 h7h5
;
e2e3 b7b6 d2d4 a7a6
;
e2e3 b7b6 d2d4 c7c6
;
e2e3 b7b6 d2d4 d7d6
;
e2e3 b7b6 d2d4 e7e6
;
e2e3 b7b6 d2d4 f7f6
;
e2e3 b7b6 d2d4 g7g6
;
e2e3 b7b6 d2d4 h7h6
;
e2e3 b7b6 d2d4 a7a5
;
e2e3 b7b6 d2d4 c7c5
;
e2e3 b7b6 d2d4 d7d5
;
e2e3 b7b6 d2d4 e7e5
;
e2e3 b7b6 d2d4 f7f5
;
e2e3 b7b6 d2d4 g7g5
;
e2e3 b7b6 d2d4 h7h5
;
e2e3 b7b6 f2f4 a7a6
;
e2e3 b7b6 f2f4 c7c6
;
e2e3 b7b6 f2f4 d7d6
;
e2e3 b7b6 f2f4 e7e6
;
e2e3 b7b6 f2f4 f7f6
;
e2e3 b7b6 f2f4 g7g6
;
e2e3 b7b6 f2f4 h7h6
;
e2e3 b7b6 f2f4 a7a5
;
e2e3 b7b6 f2f4 c7c5
;
e2e3 b7b6 f2f4 d7d5
;
e2e3 b7b6 f2f4 e7e5
;
e2e3 b7b6 f2f4 f7f5
;
e2e3 b7b6 f2f4 g7g5
;
e2e3 b7b6 f2f4 h7h5
;
e2e3 b7b6 g2g4 a7a6
;
e2e3 b7b6 g2g4 c7c6
;
e2e3 b7b6 g2g4 d7d6
;
e2e3 b7b6 g2g4 e7e6
;
e2e3 b7b6 g2g4 f7f6
;
e2e3 b7b6 g2g4 g7g6
;
e2e3 b7b6 g2g4 h7h6
;
e2e3 b7b6 g2g4 a7a5
;
e2e3 b7b6 g2g4 c7c5
;
e2e3 b7b6 g2g4 d7d5
;
e2e3 b7b6 g2g4 e7e5
;
e2e3 b7b6 g2g4 f7f5
;
e2e3 b7b6 g2g4 g7g5
;
e2e3 b7b6 g2g4 h7h5
;
e2e3 b7b6 h2h4 a7a6
;
e2e3 b7b6 h2h4 c7c6
;
e2e3 b7b6 h2h4 d7d6
;
e2e3 b7b6 h2h4 e7e6
;
e2e3 b7b6 h2h4 f7f6
;
e2e3 b7b6 h2h4 g7g6
;
e2e3 b7b6 h2h4 h7h6
;
e2e3 b7b6 h2h4 a7a5
;
e2e3 b7b6 h2h4 c7c5
;
e2e3 b7b6 h2h4 d7d5
;
e2e3 b7b6 h2h4 e7e5
;
e2e3 b7b6 h2h4 f7f5
;
e2e3 b7b6 h2h4 g7g5
;
e2e3 b7b6 h2h4 h7h5
;
e2e3 c7c6 a2a3 a7a6
;
e2e3 c7c6 a2a3 b7b6
;
e2e3 c7c6 a2a3 d7d6
;
e2e3 c7c6 a2a3 e7e6
;
e2e3 c7c6 a2a3 f7f6
;
e2e3 c7c6 a2a3 g7g6
;
e2e3 c7c6 a2a3 h7h6
;
e2e3 c7c6 a2a3 a7a5
;
e2e3 c7c6 a2a3 b7b5
;
e2e3 c7c6 a2a3 d7d5
;
e2e3 c7c6 a2a3 e7e5
;
e2e3 c7c6 a2a3 f7f5
;
e2e3 c7c6 a2a3 g7g5
;
e2e3 c7c6 a2a3 h7h5
;
e2e3 c7c6 b2b3 a7a6
;
e2e3 c7c6 b2b3 b7b6
;
e2e3 c7c6 b2b3 d7d6
;
e2e3 c7c6 b2b3 e7e6
;
e2e3 c7c6 b2b3 f7f6
;
e2e3 c7c6 b2b3 g7g6
;
e2e3 c7c6 b2b3 h7h6
;
e2e3 c7c6 b2b3 a7a5
;
e2e3 c7c6 b2b3 b7b5
;
e2e3 c7c6 b2b3 d7d5
;
e2e3 c7c6 b2b3 e7e5
;
e2e3 c7c6 b2b3 f7f5
;
e2e3 c7c6 b2b3 g7g5
;
e2e3 c7c6 b2b3 h7h5
;
e2e3 c7c6 c2c3 a7a6
;
e2e3 c7c6 c2c3 b7b6
;
e2e3 c7c6 c2c3 d7d6
;
e2e3 c7c6 c2c3 e7e6
;
e2e3 c7c6 c2c3 f7f6
;
e2e3 c7c6 c2c3 g7g6
;
e2e3 c7c6 c2c3 h7h6
;
e2e3 c7c6 c2c3 a7a5
;
e2e3 c7c6 c2c3 b7b5
;
e2e3 c7c6 c2c3 d7d5
;
e2e3 c7c6 c2c3 e7e5
;
e2e3 c7c6 c2c3 f7f5
;
e2e3 c7c6 c2c3 g7g5
;
e2e3 c7c6 c2c3 h7h5
;
e2e3 c7c6 d2d3 a7a6
;
e2e3 c7c6 d2d3 b7b6
;
e2e3 c7c6 d2d3 d7d6
;
e2e3 c7c6 d2d3 e7e6
;
e2e3 c7c6 d2d3 f7f6
;
e2e3 c7c6 d2d3 g7g6
;
e2e3 c7c6 d2d3 h7h6
;
e2e3 c7c6 d2d3 a7a5
;
e2e3 c7c6 d2d3 b7b5
;
e2e3 c7c6 d2d3 d7d5
;
e2e3 c7c6 d2d3 e7e5
;
e2e3 c7c6 d2d3 f7f5
;
e2e3 c7c6 d2d3 g7g5
;
e2e3 c7c6 d2d3 h7h5
;
e2e3 c7c6 f2f3 a7a6
;
e2e3 c7c6 f2f3 b7b6
;
e2e3 c7c6 f2f3 d7d6
;
e2e3 c7c6 f2f3 e7e6
;
e2e3 c7c6 f2f3 f7f6
;
e2e3 c7c6 f2f3 g7g6
;
e2e3 c7c6 f2f3 h7h6
;
e2e3 c7c6 f2f3 a7a5
;
e2e3 c7c6 f2f3 b7b5
;
e2e3 c7c6 f2f3 d7d5
;
e2e3 c7c6 f2f3 e7e5
;
e2e3 c7c6 f2f3 f7f5
;
e2e3 c7c6 f2f3 g7g5
;
e2e3 c7c6 f2f3 h7h5
;
e2e3 c7c6 g2g3 a7a6
;
e2e3 c7c6 g2g3 b7b6
;
e2e3 c7c6 g2g3 d7d6
;
e2e3 c7c6 g2g3 e7e6
;
e2e3 c7c6 g2g3 f7f6
;
e2e3 c7c6 g2g3 g7g6
;
e2e3 c7c6 g2g3 h7h6
;
e2e3 c7c6 g2g3 a7a5
;
e2e3 c7c6 g2g3 b7b5
;
e2e3 c7c6 g2g3 d7d5
;
e2e3 c7c6 g2g3 e7e5
;
e2e3 c7c6 g2g3 f7f5
;
e2e3 c7c6 g2g3 g7g5
;
e2e3 c7c6 g2g3 h7h5
;
e2e3 c7c6 h2h3 a7a6
;
e2e3 c7c6 h2h3 b7b6
;
e2e3 c7c6 h2h3 d7d6
;
e2e3 c7c6 h2h3 e7e6
;
e2e3 c7c6 h2h3 f7f6
;
e2e3 c7c6 h2h3 g7g6
;
e2e3 c7c6 h2h3 h7h6
;
e2e3 c7c6 h2h3 a7a5
;
e2e3 c7c6 h2h3 b7b5
;
e2e3 c7c6 h2h3 d7d5
;
e2e3 c7c6 h2h3 e7e5
;
e2e3 c7c6 h2h3 f7f5
;
e2e3 c7c6 h2h3 g7g5
;
e2e3 c7c6 h2h3 h7h5
;
e2e3 c7c6 a2a4 a7a6
;
e2e3 c7c6 a2a4 b7b6
;
e2e3 c7c6 a2a4 d7d6
;
e2e3 c7c6 a2a4 e7e6
;
e2e3 c7c6 a2a4 f7f6
;
e2e3 c7c6 a2a4 g7g6
;
e2e3 c7c6 a2a4 h7h6
;
e2e3 c7c6 a2a4 a7a5
;
e2e3 c7c6 a2a4 b7b5
;
e2e3 c7c6 a2a4 d7d5
;
e2e3 c7c6 a2a4 e7e5
;
e2e3 c7c6 a2a4 f7f5
;
e2e3 c7c6 a2a4 g7g5
;
e2e3 c7c6 a2a4 h7h5
;
e2e3 c7c6 b2b4 a7a6
;
e2e3 c7c6 b2b4 b7b6
;
e2e3 c7c6 b2b4 d7d6
;
e2e3 c7c6 b2b4 e7e6
;
e2e3 c7c6 b2b4 f7f6
;
e2e3 c7c6 b2b4 g7g6
;
e2e3 c7c6 b2b4 h7h6
;
e2e3 c7c6 b2b4 a7a5
;
e2e3 c7c6 b2b4 b7b5
;
e2e3 c7c6 b2b4 d7d5
;
e2e3 c7c6 b2b4 e7e5
;
e2e3 c7c6 b2b4 f7f5
;
e2e3 c7c6 b2b4 g7g5
;
e2e3 c7c6 b2b4 h7h5
;
e2e3 c7c6 c2c4 a7a6
;
e2e3 c7c6 c2c4 b7b6
;
e2e3 c7c6 c2c4 d7d6
;
e2e3 c7c6 c2c4 e7e6
;
e2e3 c7c6 c2c4 f7f6
;
e2e3 c7c6 c2c4 g7g6
;
e2e3 c7c6 c2c4 h7h6
;
e2e3 c7c6 c2c4 a7a5
;
e2e3 c7c6 c2c4 b7b5
;
e2e3 c7c6 c2c4 d7d5
;
e2e3 c7c6 c2c4 e7e5
;
e2e3 c7c6 c2c4 f7f5
;
e2e3 c7c6 c2c4 g7g5
;
e2e3 c7c6 c2c4 h7h5
;
e2e3 c7c6 d2d4 a7a6
;
e2e3 c7c6 d2d4 b7b6
;
e2e3 c7c6 d2d4 d7d6
;
e2e3 c7c6 d2d4 e7e6
;
e2e3 c7c6 d2d4 f7f6
;
e2e3 c7c6 d2d4 g7g6
;
e2e3 c7c6 d2d4 h7h6
;
e2e3 c7c6 d2d4 a7a5
;
e2e3 c7c6 d2d4 b7b5
;
e2e3 c7c6 d2d4 d7d5
;
e2e3 c7c6 d2d4 e7e5
;
e2e3 c7c6 d2d4 f7f5
;
e2e3 c7c6 d2d4 g7g5
;
e2e3 c7c6 d2d4 h7h5
;
e2e3 c7c6 f2f4 a7a6
;
e2e3 c7c6 f2f4 b7b6
;
e2e3 c7c6 f2f4 d7d6
;
e2e3 c7c6 f2f4 e7e6
;
e2e3 c7c6 f2f4 f7f6
;
e2e3 c7c6 f2f4 g7g6
;
e2e3 c7c6 f2f4 h7h6
;
e2e3 c7c6 f2f4 a7a5
;
e2e3 c7c6 f2f4 b7b5
;
e2e3 c7c6 f2f4 d7d5
;
e2e3 c7c6 f2f4 e7e5
;
e2e3 c7c6 f2f4 f7f5
;
e2e3 c7c6 f2f4 g7g5
;
e2e3 c7c6 f2f4 h7h5
;
e2e3 c7c6 g2g4 a7a6
;
e2e3 c7c6 g2g4 b7b6
;
e2e3 c7c6 g2g4 d7d6
;
e2e3 c7c6 g2g4 e7e6
;
e2e3 c7c6 g2g4 f7f6
;
e2e3 c7c6 g2g4 g7g6
;
e2e3 c7c6 g2g4 h7h6
;
e2e3 c7c6 g2g4 a7a5
;
e2e3 c7c6 g2g4 b7b5
;
e2e3 c7c6 g2g4 d7d5
;
e2e3 c7c6 g2g4 e7e5
;
e2e3 c7c6 g2g4 f7f5
;
e2e3 c7c6 g2g4 g7g5
;
e2e3 c7c6 g2g4 h7h5
;
e2e3 c7c6 h2h4 a7a6
;
e2e3 c7c6 h2h4 b7b6
;
e2e3 c7c6 h2h4 d7d6
;
e2e3 c7c6 h2h4 e7e6
;
e2e3 c7c6 h2h4 f7f6
;
e2e3 c7c6 h2h4 g7g6
;
e2e3 c7c6 h2h4 h7h6
;
e2e3 c7c6 h2h4 a7a5
;
e2e3 c7c6 h2h4 b7b5
;
e2e3 c7c6 h2h4 d7d5
;
e2e3 c7c6 h2h4 e7e5
;
e2e3 c7c6 h2h4 f7f5
;
e2e3 c7c6 h2h4 g7g5
;
e2e3 c7c6 h2h4 h7h5
;
e2e3 d7d6 a2a3 a7a6
;
e2e3 d7d6 a2a3 b7b6
;
e2e3 d7d6 a2a3 c7c6
;
e2e3 d7d6 a2a3 e7e6
;
e2e3 d7d6 a2a3 f7f6
;
e2e3 d7d6 a2a3 g7g6
;
e2e3 d7d6 a2a3 h7h6
;
e2e3 d7d6 a2a3 a7a5
;
e2e3 d7d6 a2a3 b7b5
;
e2e3 d7d6 a2a3 c7c5
;
e2e3 d7d6 a2a3 e7e5
;
e2e3 d7d6 a2a3 f7f5
;
e2e3 d7d6 a2a3 g7g5
;
e2e3 d7d6 a2a3 h7h5
;
e2e3 d7d6 b2b3 a7a6
;
e2e3 d7d6 b2b3 b7b6
;
e2e3 d7d6 b2b3 c7c6
;
e2e3 d7d6 b2b3 e7e6
;
e2e3 d7d6 b2b3 f7f6
;
e2e3 d7d6 b2b3 g7g6
;
e2e3 d7d6 b2b3 h7h6
;
e2e3 d7d6 b2b3 a7a5
;
e2e3 d7d6 b2b3 b7b5
;
e2e3 d7d6 b2b3 c7c5
;
e2e3 d7d6 b2b3 e7e5
;
e2e3 d7d6 b2b3 f7f5
;
e2e3 d7d6 b2b3 g7g5
;
e2e3 d7d6 b2b3 h7h5
;
e2e3 d7d6 c2c3 a7a6
;
e2e3 d7d6 c2c3 b7b6
;
e2e3 d7d6 c2c3 c7c6
;
e2e3 d7d6 c2c3 e7e6
;
e2e3 d7d6 c2c3 f7f6
;
e2e3 d7d6 c2c3 g7g6
;
e2e3 d7d6 c2c3 h7h6
;
e2e3 d7d6 c2c3 a7a5
;
e2e3 d7d6 c2c3 b7b5
;
e2e3 d7d6 c2c3 c7c5
;
e2e3 d7d6 c2c3 e7e5
;
e2e3 d7d6 c2c3 f7f5
;
e2e3 d7d6 c2c3 g7g5
;
e2e3 d7d6 c2c3 h7h5
;
e2e3 d7d6 d2d3 a7a6
;
e2e3 d7d6 d2d3 b7b6
;
e2e3 d7d6 d2d3 c7c6
;
e2e3 d7d6 d2d3 e7e6
;
e2e3 d7d6 d2d3 f7f6
;
e2e3 d7d6 d2d3 g7g6
;
e2e3 d7d6 d2d3 h7h6
;
e2e3 d7d6 d2d3 a7a5
;
e2e3 d7d6 d2d3 b7b5
;
e2e3 d7d6 d2d3 c7c5
;
e2e3 d7d6 d2d3 e7e5
;
e2e3 d7d6 d2d3 f7f5
;
e2e3 d7d6 d2d3 g7g5
;
e2e3 d7d6 d2d3 h7h5
;
e2e3 d7d6 f2f3 a7a6
;
e2e3 d7d6 f2f3 b7b6
;
e2e3 d7d6 f2f3 c7c6
;
e2e3 d7d6 f2f3 e7e6
;
e2e3 d7d6 f2f3 f7f6
;
e2e3 d7d6 f2f3 g7g6
;
e2e3 d7d6 f2f3 h7h6
;
e2e3 d7d6 f2f3 a7a5
;
e2e3 d7d6 f2f3 b7b5
;
e2e3 d7d6 f2f3 c7c5
;
e2e3 d7d6 f2f3 e7e5
;
e2e3 d7d6 f2f3 f7f5
;
e2e3 d7d6 f2f3 g7g5
;
e2e3 d7d6 f2f3 h7h5
;
e2e3 d7d6 g2g3 a7a6
;
e2e3 d7d6 g2g3 b7b6
;
e2e3 d7d6 g2g3 c7c6
;
e2e3 d7d6 g2g3 e7e6
;
e2e3 d7d6 g2g3 f7f6
;
e2e3 d7d6 g2g3 g7g6
;
e2e3 d7d6 g2g3 h7h6
;
e2e3 d7d6 g2g3 a7a5
;
e2e3 d7d6 g2g3 b7b5
;
e2e3 d7d6 g2g3 c7c5
;
e2e3 d7d6 g2g3 e7e5
;
e2e3 d7d6 g2g3 f7f5
;
e2e3 d7d6 g2g3 g7g5
;
e2e3 d7d6 g2g3 h7h5
;
e2e3 d7d6 h2h3 a7a6
;
e2e3 d7d6 h2h3 b7b6
;
e2e3 d7d6 h2h3 c7c6
;
e2e3 d7d6 h2h3 e7e6
;
e2e3 d7d6 h2h3 f7f6
;
e2e3 d7d6 h2h3 g7g6
;
e2e3 d7d6 h2h3 h7h6
;
e2e3 d7d6 h2h3 a7a5
;
e2e3 d7d6 h2h3 b7b5
;
e2e3 d7d6 h2h3 c7c5
;
e2e3 d7d6 h2h3 e7e5
;
e2e3 d7d6 h2h3 f7f5
;
e2e3 d7d6 h2h3 g7g5
;
e2e3 d7d6 h2h3 h7h5
;
e2e3 d7d6 a2a4 a7a6
;
e2e3 d7d6 a2a4 b7b6
;
e2e3 d7d6 a2a4 c7c6
;
e2e3 d7d6 a2a4 e7e6
;
e2e3 d7d6 a2a4 f7f6
;
e2e3 d7d6 a2a4 g7g6
;
e2e3 d7d6 a2a4 h7h6
;
e2e3 d7d6 a2a4 a7a5
;
e2e3 d7d6 a2a4 b7b5
;
e2e3 d7d6 a2a4 c7c5
;
e2e3 d7d6 a2a4 e7e5
;
e2e3 d7d6 a2a4 f7f5
;
e2e3 d7d6 a2a4 g7g5
;
e2e3 d7d6 a2a4 h7h5
;
e2e3 d7d6 b2b4 a7a6
;
e2e3 d7d6 b2b4 b7b6
;
e2e3 d7d6 b2b4 c7c6
;
e2e3 d7d6 b2b4 e7e6
;
e2e3 d7d6 b2b4 f7f6
;
e2e3 d7d6 b2b4 g7g6
;
e2e3 d7d6 b2b4 h7h6
;
e2e3 d7d6 b2b4 a7a5
;
e2e3 d7d6 b2b4 b7b5
;
e2e3 d7d6 b2b4 c7c5
;
e2e3 d7d6 b2b4 e7e5
;
e2e3 d7d6 b2b4 f7f5
;
e2e3 d7d6 b2b4 g7g5
;
e2e3 d7d6 b2b4 h7h5
;
e2e3 d7d6 c2c4 a7a6
;
e2e3 d7d6 c2c4 b7b6
;
e2e3 d7d6 c2c4 c7c6
;
e2e3 d7d6 c2c4 e7e6
;
e2e3 d7d6 c2c4 f7f6
;
e2e3 d7d6 c2c4 g7g6
;
e2e3 d7d6 c2c4 h7h6
;
e2e3 d7d6 c2c4 a7a5
;
e2e3 d7d6 c2c4 b7b5
;
e2e3 d7d6 c2c4 c7c5
;
e2e3 d7d6 c2c4 e7e5
;
e2e3 d7d6 c2c4 f7f5
;
e2e3 d7d6 c2c4 g7g5
;
e2e3 d7d6 c2c4 h7h5
;
e2e3 d7d6 d2d4 a7a6
;
e2e3 d7d6 d2d4 b7b6
;
e2e3 d7d6 d2d4 c7c6
;
e2e3 d7d6 d2d4 e7e6
;
e2e3 d7d6 d2d4 f7f6
;
e2e3 d7d6 d2d4 g7g6
;
e2e3 d7d6 d2d4 h7h6
;
e2e3 d7d6 d2d4 a7a5
;
e2e3 d7d6 d2d4 b7b5
;
e2e3 d7d6 d2d4 c7c5
;
e2e3 d7d6 d2d4 e7e5
;
e2e3 d7d6 d2d4 f7f5
;
e2e3 d7d6 d2d4 g7g5
;
e2e3 d7d6 d2d4 h7h5
;
e2e3 d7d6 f2f4 a7a6
;
e2e3 d7d6 f2f4 b7b6
;
e2e3 d7d6 f2f4 c7c6
;
e2e3 d7d6 f2f4 e7e6
;
e2e3 d7d6 f2f4 f7f6
;
e2e3 d7d6 f2f4 g7g6
;
e2e3 d7d6 f2f4 h7h6
;
e2e3 d7d6 f2f4 a7a5
;
e2e3 d7d6 f2f4 b7b5
;
e2e3 d7d6 f2f4 c7c5
;
e2e3 d7d6 f2f4 e7e5
;
e2e3 d7d6 f2f4 f7f5
;
e2e3 d7d6 f2f4 g7g5
;
e2e3 d7d6 f2f4 h7h5
;
e2e3 d7d6 g2g4 a7a6
;
e2e3 d7d6 g2g4 b7b6
;
e2e3 d7d6 g2g4 c7c6
;
e2e3 d7d6 g2g4 e7e6
;
e2e3 d7d6 g2g4 f7f6
;
e2e3 d7d6 g2g4 g7g6
;
e2e3 d7d6 g2g4 h7h6
;
e2e3 d7d6 g2g4 a7a5
;
e2e3 d7d6 g2g4 b7b5
;
e2e3 d7d6 g2g4 c7c5
;
e2e3 d7d6 g2g4 e7e5
;
e2e3 d7d6 g2g4 f7f5
;
e2e3 d7d6 g2g4 g7g5
;
e2e3 d7d6 g2g4 h7h5
;
e2e3 d7d6 h2h4 a7a6
;
e2e3 d7d6 h2h4 b7b6
;
e2e3 d7d6 h2h4 c7c6
;
e2e3 d7d6 h2h4 e7e6
;
e2e3 d7d6 h2h4 f7f6
;
e2e3 d7d6 h2h4 g7g6
;
e2e3 d7d6 h2h4 h7h6
;
e2e3 d7d6 h2h4 a7a5
;
e2e3 d7d6 h2h4 b7b5
;
e2e3 d7d6 h2h4 c7c5
;
e2e3 d7d6 h2h4 e7e5
;
e2e3 d7d6 h2h4 f7f5
;
e2e3 d7d6 h2h4 g7g5
;
e2e3 d7d6 h2h4 h7h5
;
e2e3 e7e6 a2a3 a7a6
;
e2e3 e7e6 a2a3 b7b6
;
e2e3 e7e6 a2a3 c7c6
;
e2e3 e7e6 a2a3 d7d6
;
e2e3 e7e6 a2a3 f7f6
;
e2e3 e7e6 a2a3 g7g6
;
e2e3 e7e6 a2a3 h7h6
;
e2e3 e7e6 a2a3 a7a5
;
e2e3 e7e6 a2a3 b7b5
;
e2e3 e7e6 a2a3 c7c5
;
e2e3 e7e6 a2a3 d7d5
;
e2e3 e7e6 a2a3 f7f5
;
e2e3 e7e6 a2a3 g7g5
;
e2e3 e7e6 a2a3 h7h5
;
e2e3 e7e6 b2b3 a7a6
;
e2e3 e7e6 b2b3 b7b6
;
e2e3 e7e6 b2b3 c7c6
;
e2e3 e7e6 b2b3 d7d6
;
e2e3 e7e6 b2b3 f7f6
;
e2e3 e7e6 b2b3 g7g6
;
e2e3 e7e6 b2b3 h7h6
;
e2e3 e7e6 b2b3 a7a5
;
e2e3 e7e6 b2b3 b7b5
;
e2e3 e7e6 b2b3 c7c5
;
e2e3 e7e6 b2b3 d7d5
;
e2e3 e7e6 b2b3 f7f5
;
e2e3 e7e6 b2b3 g7g5
;
e2e3 e7e6 b2b3 h7h5
;
e2e3 e7e6 c2c3 a7a6
;
e2e3 e7e6 c2c3 b7b6
;
e2e3 e7e6 c2c3 c7c6
;
e2e3 e7e6 c2c3 d7d6
;
e2e3 e7e6 c2c3 f7f6
;
e2e3 e7e6 c2c3 g7g6
;
e2e3 e7e6 c2c3 h7h6
;
e2e3 e7e6 c2c3 a7a5
;
e2e3 e7e6 c2c3 b7b5
;
e2e3 e7e6 c2c3 c7c5
;
e2e3 e7e6 c2c3 d7d5
;
e2e3 e7e6 c2c3 f7f5
;
e2e3 e7e6 c2c3 g7g5
;
e2e3 e7e6 c2c3 h7h5
;
e2e3 e7e6 d2d3 a7a6
;
e2e3 e7e6 d2d3 b7b6
;
e2e3 e7e6 d2d3 c7c6
;
e2e3 e7e6 d2d3 d7d6
;
e2e3 e7e6 d2d3 f7f6
;
e2e3 e7e6 d2d3 g7g6
;
e2e3 e7e6 d2d3 h7h6
;
e2e3 e7e6 d2d3 a7a5
;
e2e3 e7e6 d2d3 b7b5
;
e2e3 e7e6 d2d3 c7c5
;
e2e3 e7e6 d2d3 d7d5
;
e2e3 e7e6 d2d3 f7f5
;
e2e3 e7e6 d2d3 g7g5
;
e2e3 e7e6 d2d3 h7h5
;
e2e3 e7e6 f2f3 a7a6
;
e2e3 e7e6 f2f3 b7b6
;
e2e3 e7e6 f2f3 c7c6
;
e2e3 e7e6 f2f3 d7d6
;
e2e3 e7e6 f2f3 f7f6
;
e2e3 e7e6 f2f3 g7g6
;
e2e3 e7e6 f2f3 h7h6
;
e2e3 e7e6 f2f3 a7a5
;
e2e3 e7e6 f2f3 b7b5
;
e2e3 e7e6 f2f3 c7c5
;
e2e3 e7e6 f2f3 d7d5
;
e2e3 e7e6 f2f3 f7f5
;
e2e3 e7e6 f2f3 g7g5
;
e2e3 e7e6 f2f3 h7h5
;
e2e3 e7e6 g2g3 a7a6
;
e2e3 e7e6 g2g3 b7b6
;
e2e3 e7e6 g2g3 c7c6
;
e2e3 e7e6 g2g3 d7d6
;
e2e3 e7e6 g2g3 f7f6
;
e2e3 e7e6 g2g3 g7g6
;
e2e3 e7e6 g2g3 h7h6
;
e2e3 e7e6 g2g3 a7a5
;
e2e3 e7e6 g2g3 b7b5
;
e2e3 e7e6 g2g3 c7c5
;
e2e3 e7e6 g2g3 d7d5
;
e2e3 e7e6 g2g3 f7f5
;
e2e3 e7e6 g2g3 g7g5
;
e2e3 e7e6 g2g3 h7h5
;
e2e3 e7e6 h2h3 a7a6
;
e2e3 e7e6 h2h3 b7b6
;
e2e3 e7e6 h2h3 c7c6
;
e2e3 e7e6 h2h3 d7d6
;
e2e3 e7e6 h2h3 f7f6
;
e2e3 e7e6 h2h3 g7g6
;
e2e3 e7e6 h2h3 h7h6
;
e2e3 e7e6 h2h3 a7a5
;
e2e3 e7e6 h2h3 b7b5
;
e2e3 e7e6 h2h3 c7c5
;
e2e3 e7e6 h2h3 d7d5
;
e2e3 e7e6 h2h3 f7f5
;
e2e3 e7e6 h2h3 g7g5
;
e2e3 e7e6 h2h3 h7h5
;
e2e3 e7e6 a2a4 a7a6
;
e2e3 e7e6 a2a4 b7b6
;
e2e3 e7e6 a2a4 c7c6
;
e2e3 e7e6 a2a4 d7d6
;
e2e3 e7e6 a2a4 f7f6
;
e2e3 e7e6 a2a4 g7g6
;
e2e3 e7e6 a2a4 h7h6
;
e2e3 e7e6 a2a4 a7a5
;
e2e3 e7e6 a2a4 b7b5
;
e2e3 e7e6 a2a4 c7c5
;
e2e3 e7e6 a2a4 d7d5
;
e2e3 e7e6 a2a4 f7f5
;
e2e3 e7e6 a2a4 g7g5
;
e2e3 e7e6 a2a4 h7h5
;
e2e3 e7e6 b2b4 a7a6
;
e2e3 e7e6 b2b4 b7b6
;
e2e3 e7e6 b2b4 c7c6
;
e2e3 e7e6 b2b4 d7d6
;
e2e3 e7e6 b2b4 f7f6
;
e2e3 e7e6 b2b4 g7g6
;
e2e3 e7e6 b2b4 h7h6
;
e2e3 e7e6 b2b4 a7a5
;
e2e3 e7e6 b2b4 b7b5
;
e2e3 e7e6 b2b4 c7c5
;
e2e3 e7e6 b2b4 d7d5
;
e2e3 e7e6 b2b4 f7f5
;
e2e3 e7e6 b2b4 g7g5
;
e2e3 e7e6 b2b4 h7h5
;
e2e3 e7e6 c2c4 a7a6
;
e2e3 e7e6 c2c4 b7b6
;
e2e3 e7e6 c2c4 c7c6
;
e2e3 e7e6 c2c4 d7d6
;
e2e3 e7e6 c2c4 f7f6
;
e2e3 e7e6 c2c4 g7g6
;
e2e3 e7e6 c2c4 h7h6
;
e2e3 e7e6 c2c4 a7a5
;
e2e3 e7e6 c2c4 b7b5
;
e2e3 e7e6 c2c4 c7c5
;
e2e3 e7e6 c2c4 d7d5
;
e2e3 e7e6 c2c4 f7f5
;
e2e3 e7e6 c2c4 g7g5
;
e2e3 e7e6 c2c4 h7h5
;
e2e3 e7e6 d2d4 a7a6
;
e2e3 e7e6 d2d4 b7b6
;
e2e3 e7e6 d2d4 c7c6
;
e2e3 e7e6 d2d4 d7d6
;
e2e3 e7e6 d2d4 f7f6
;
e2e3 e7e6 d2d4 g7g6
;
e2e3 e7e6 d2d4 h7h6
;
e2e3 e7e6 d2d4 a7a5
;
e2e3 e7e6 d2d4 b7b5
;
e2e3 e7e6 d2d4 c7c5
;
e2e3 e7e6 d2d4 d7d5
;
e2e3 e7e6 d2d4 f7f5
;
e2e3 e7e6 d2d4 g7g5
;
e2e3 e7e6 d2d4 h7h5
;
e2e3 e7e6 f2f4 a7a6
;
e2e3 e7e6 f2f4 b7b6
;
e2e3 e7e6 f2f4 c7c6
;
e2e3 e7e6 f2f4 d7d6
;
e2e3 e7e6 f2f4 f7f6
;
e2e3 e7e6 f2f4 g7g6
;
e2e3 e7e6 f2f4 h7h6
;
e2e3 e7e6 f2f4 a7a5
;
e2e3 e7e6 f2f4 b7b5
;
e2e3 e7e6 f2f4 c7c5
;
e2e3 e7e6 f2f4 d7d5
;
e2e3 e7e6 f2f4 f7f5
;
e2e3 e7e6 f2f4 g7g5
;
e2e3 e7e6 f2f4 h7h5
;
e2e3 e7e6 g2g4 a7a6
;
e2e3 e7e6 g2g4 b7b6
;
e2e3 e7e6 g2g4 c7c6
;
e2e3 e7e6 g2g4 d7d6
;
e2e3 e7e6 g2g4 f7f6
;
e2e3 e7e6 g2g4 g7g6
;
e2e3 e7e6 g2g4 h7h6
;
e2e3 e7e6 g2g4 a7a5
;
e2e3 e7e6 g2g4 b7b5
;
e2e3 e7e6 g2g4 c7c5
;
e2e3 e7e6 g2g4 d7d5
;
e2e3 e7e6 g2g4 f7f5
;
e2e3 e7e6 g2g4 g7g5
;
e2e3 e7e6 g2g4 h7h5
;
e2e3 e7e6 h2h4 a7a6
;
e2e3 e7e6 h2h4 b7b6
;
e2e3 e7e6 h2h4 c7c6
;
e2e3 e7e6 h2h4 d7d6
;
e2e3 e7e6 h2h4 f7f6
;
e2e3 e7e6 h2h4 g7g6
;
e2e3 e7e6 h2h4 h7h6
;
e2e3 e7e6 h2h4 a7a5
;
e2e3 e7e6 h2h4 b7b5
;
e2e3 e7e6 h2h4 c7c5
;
e2e3 e7e6 h2h4 d7d5
;
e2e3 e7e6 h2h4 f7f5
;
e2e3 e7e6 h2h4 g7g5
;
e2e3 e7e6 h2h4 h7h5
;
e2e3 f7f6 a2a3 a7a6
;
e2e3 f7f6 a2a3 b7b6
;
e2e3 f7f6 a2a3 c7c6
;
e2e3 f7f6 a2a3 d7d6
;
e2e3 f7f6 a2a3 e7e6
;
e2e3 f7f6 a2a3 g7g6
;
e2e3 f7f6 a2a3 h7h6
;
e2e3 f7f6 a2a3 a7a5
;
e2e3 f7f6 a2a3 b7b5
;
e2e3 f7f6 a2a3 c7c5
;
e2e3 f7f6 a2a3 d7d5
;
e2e3 f7f6 a2a3 e7e5
;
e2e3 f7f6 a2a3 g7g5
;
e2e3 f7f6 a2a3 h7h5
;
e2e3 f7f6 b2b3 a7a6
;
e2e3 f7f6 b2b3 b7b6
;
e2e3 f7f6 b2b3 c7c6
;
e2e3 f7f6 b2b3 d7d6
;
e2e3 f7f6 b2b3 e7e6
;
e2e3 f7f6 b2b3 g7g6
;
e2e3 f7f6 b2b3 h7h6
;
e2e3 f7f6 b2b3 a7a5
;
e2e3 f7f6 b2b3 b7b5
;
e2e3 f7f6 b2b3 c7c5
;
e2e3 f7f6 b2b3 d7d5
;
e2e3 f7f6 b2b3 e7e5
;
e2e3 f7f6 b2b3 g7g5
;
e2e3 f7f6 b2b3 h7h5
;
e2e3 f7f6 c2c3 a7a6
;
e2e3 f7f6 c2c3 b7b6
;
e2e3 f7f6 c2c3 c7c6
;
e2e3 f7f6 c2c3 d7d6
;
e2e3 f7f6 c2c3 e7e6
;
e2e3 f7f6 c2c3 g7g6
;
e2e3 f7f6 c2c3 h7h6
;
e2e3 f7f6 c2c3 a7a5
;
e2e3 f7f6 c2c3 b7b5
;
e2e3 f7f6 c2c3 c7c5
;
e2e3 f7f6 c2c3 d7d5
;
e2e3 f7f6 c2c3 e7e5
;
e2e3 f7f6 c2c3 g7g5
;
e2e3 f7f6 c2c3 h7h5
;
e2e3 f7f6 d2d3 a7a6
;
e2e3 f7f6 d2d3 b7b6
;
e2e3 f7f6 d2d3 c7c6
;
e2e3 f7f6 d2d3 d7d6
;
e2e3 f7f6 d2d3 e7e6
;
e2e3 f7f6 d2d3 g7g6
;
e2e3 f7f6 d2d3 h7h6
;
e2e3 f7f6 d2d3 a7a5
;
e2e3 f7f6 d2d3 b7b5
;
e2e3 f7f6 d2d3 c7c5
;
e2e3 f7f6 d2d3 d7d5
;
e2e3 f7f6 d2d3 e7e5
;
e2e3 f7f6 d2d3 g7g5
;
e2e3 f7f6 d2d3 h7h5
;
e2e3 f7f6 f2f3 a7a6
;
e2e3 f7f6 f2f3 b7b6
;
e2e3 f7f6 f2f3 c7c6
;
e2e3 f7f6 f2f3 d7d6
;
e2e3 f7f6 f2f3 e7e6
;
e2e3 f7f6 f2f3 g7g6
;
e2e3 f7f6 f2f3 h7h6
;
e2e3 f7f6 f2f3 a7a5
;
e2e3 f7f6 f2f3 b7b5
;
e2e3 f7f6 f2f3 c7c5
;
e2e3 f7f6 f2f3 d7d5
;
e2e3 f7f6 f2f3 e7e5
;
e2e3 f7f6 f2f3 g7g5
;
e2e3 f7f6 f2f3 h7h5
;
e2e3 f7f6 g2g3 a7a6
;
e2e3 f7f6 g2g3 b7b6
;
e2e3 f7f6 g2g3 c7c6
;
e2e3 f7f6 g2g3 d7d6
;
e2e3 f7f6 g2g3 e7e6
;
e2e3 f7f6 g2g3 g7g6
;
e2e3 f7f6 g2g3 h7h6
;
e2e3 f7f6 g2g3 a7a5
;
e2e3 f7f6 g2g3 b7b5
;
e2e3 f7f6 g2g3 c7c5
;
e2e3 f7f6 g2g3 d7d5
;
e2e3 f7f6 g2g3 e7e5
;
e2e3 f7f6 g2g3 g7g5
;
e2e3 f7f6 g2g3 h7h5
;
e2e3 f7f6 h2h3 a7a6
;
e2e3 f7f6 h2h3 b7b6
;
e2e3 f7f6 h2h3 c7c6
;
e2e3 f7f6 h2h3 d7d6
;
e2e3 f7f6 h2h3 e7e6
;
e2e3 f7f6 h2h3 g7g6
;
e2e3 f7f6 h2h3 h7h6
;
e2e3 f7f6 h2h3 a7a5
;
e2e3 f7f6 h2h3 b7b5
;
e2e3 f7f6 h2h3 c7c5
;
e2e3 f7f6 h2h3 d7d5
;
e2e3 f7f6 h2h3 e7e5
;
e2e3 f7f6 h2h3 g7g5
;
e2e3 f7f6 h2h3 h7h5
;
e2e3 f7f6 a2a4 a7a6
;
e2e3 f7f6 a2a4 b7b6
;
e2e3 f7f6 a2a4 c7c6
;
e2e3 f7f6 a2a4 d7d6
;
e2e3 f7f6 a2a4 e7e6
;
e2e3 f7f6 a2a4 g7g6
;
e2e3 f7f6 a2a4 h7h6
;
e2e3 f7f6 a2a4 a7a5
;
e2e3 f7f6 a2a4 b7b5
;
e2e3 f7f6 a2a4 c7c5
;
e2e3 f7f6 a2a4 d7d5
;
e2e3 f7f6 a2a4 e7e5
;
e2e3 f7f6 a2a4 g7g5
;
e2e3 f7f6 a2a4 h7h5
;
e2e3 f7f6 b2b4 a7a6
;
e2e3 f7f6 b2b4 b7b6
;
e2e3 f7f6 b2b4 c7c6
;
e2e3 f7f6 b2b4 d7d6
;
e2e3 f7f6 b2b4 e7e6
;
e2e3 f7f6 b2b4 g7g6
;
e2e3 f7f6 b2b4 h7h6
;
e2e3 f7f6 b2b4 a7a5
;
e2e3 f7f6 b2b4 b7b5
;
e2e3 f7f6 b2b4 c7c5
;
e2e3 f7f6 b2b4 d7d5
;
e2e3 f7f6 b2b4 e7e5
;
e2e3 f7f6 b2b4 g7g5
;
e2e3 f7f6 b2b4 h7h5
;
e2e3 f7f6 c2c4 a7a6
;
e2e3 f7f6 c2c4 b7b6
;
e2e3 f7f6 c2c4 c7c6
;
e2e3 f7f6 c2c4 d7d6
;
e2e3 f7f6 c2c4 e7e6
;
e2e3 f7f6 c2c4 g7g6
;
e2e3 f7f6 c2c4 h7h6
;
e2e3 f7f6 c2c4 a7a5
;
e2e3 f7f6 c2c4 b7b5
;
e2e3 f7f6 c2c4 c7c5
;
e2e3 f7f6 c2c4 d7d5
;
e2e3 f7f6 c2c4 e7e5
;
e2e3 f7f6 c2c4 g7g5
;
e2e3 f7f6 c2c4 h7h5
;
e2e3 f7f6 d2d4 a7a6
;
e2e3 f7f6 d2d4 b7b6
;
e2e3 f7f6 d2d4 c7c6
;
e2e3 f7f6 d2d4 d7d6
;
e2e3 f7f6 d2d4 e7e6
;
e2e3 f7f6 d2d4 g7g6
;
e2e3 f7f6 d2d4 h7h6
;
e2e3 f7f6 d2d4 a7a5
;
e2e3 f7f6 d2d4 b7b5
;
e2e3 f7f6 d2d4 c7c5
;
e2e3 f7f6 d2d4 d7d5
;
e2e3 f7f6 d2d4 e7e5
;
e2e3 f7f6 d2d4 g7g5
;
e2e3 f7f6 d2d4 h7h5
;
e2e3 f7f6 f2f4 a7a6
;
e2e3 f7f6 f2f4 b7b6
;
e2e3 f7f6 f2f4 c7c6
;
e2e3 f7f6 f2f4 d7d6
;
e2e3 f7f6 f2f4 e7e6
;
e2e3 f7f6 f2f4 g7g6
;
e2e3 f7f6 f2f4 h7h6
;
e2e3 f7f6 f2f4 a7a5
;
e2e3 f7f6 f2f4 b7b5
;
e2e3 f7f6 f2f4 c7c5
;
e2e3 f7f6 f2f4 d7d5
;
e2e3 f7f6 f2f4 e7e5
;
e2e3 f7f6 f2f4 g7g5
;
e2e3 f7f6 f2f4 h7h5
;
e2e3 f7f6 g2g4 a7a6
;
e2e3 f7f6 g2g4 b7b6
;
e2e3 f7f6 g2g4 c7c6
;
e2e3 f7f6 g2g4 d7d6
;
e2e3 f7f6 g2g4 e7e6
;
e2e3 f7f6 g2g4 g7g6
;
e2e3 f7f6 g2g4 h7h6
;
e2e3 f7f6 g2g4 a7a5
;
e2e3 f7f6 g2g4 b7b5
;
e2e3 f7f6 g2g4 c7c5
;
e2e3 f7f6 g2g4 d7d5
;
e2e3 f7f6 g2g4 e7e5
;
e2e3 f7f6 g2g4 g7g5
;
e2e3 f7f6 g2g4 h7h5
;
e2e3 f7f6 h2h4 a7a6
;
e2e3 f7f6 h2h4 b7b6
;
e2e3 f7f6 h2h4 c7c6
;
e2e3 f7f6 h2h4 d7d6
;
e2e3 f7f6 h2h4 e7e6
;
e2e3 f7f6 h2h4 g7g6
;
e2e3 f7f6 h2h4 h7h6
;
e2e3 f7f6 h2h4 a7a5
;
e2e3 f7f6 h2h4 b7b5
;
e2e3 f7f6 h2h4 c7c5
;
e2e3 f7f6 h2h4 d7d5
;
e2e3 f7f6 h2h4 e7e5
;
e2e3 f7f6 h2h4 g7g5
;
e2e3 f7f6 h2h4 h7h5
;
e2e3 g7g6 a2a3 a7a6
;
e2e3 g7g6 a2a3 b7b6
;
e2e3 g7g6 a2a3 c7c6
;
e2e3 g7g6 a2a3 d7d6
;
e2e3 g7g6 a2a3 e7e6
;
e2e3 g7g6 a2a3 f7f6
;
e2e3 g7g6 a2a3 h7h6
;
e2e3 g7g6 a2a3 a7a5
;
e2e3 g7g6 a2a3 b7b5
;
e2e3 g7g6 a2a3 c7c5
;
e2e3 g7g6 a2a3 d7d5
;
e2e3 g7g6 a2a3 e7e5
;
e2e3 g7g6 a2a3 f7f5
;
e2e3 g7g6 a2a3 h7h5
;
e2e3 g7g6 b2b3 a7a6
;
e2e3 g7g6 b2b3 b7b6
;
e2e3 g7g6 b2b3 c7c6
;
e2e3 g7g6 b2b3 d7d6
;
e2e3 g7g6 b2b3 e7e6
;
e2e3 g7g6 b2b3 f7f6
;
e2e3 g7g6 b2b3 h7h6
;
e2e3 g7g6 b2b3 a7a5
;
e2e3 g7g6 b2b3 b7b5
;
e2e3 g7g6 b2b3 c7c5
;
e2e3 g7g6 b2b3 d7d5
;
e2e3 g7g6 b2b3 e7e5
;
e2e3 g7g6 b2b3 f7f5
;
e2e3 g7g6 b2b3 h7h5
;
e2e3 g7g6 c2c3 a7a6
;
e2e3 g7g6 c2c3 b7b6
;
e2e3 g7g6 c2c3 c7c6
;
e2e3 g7g6 c2c3 d7d6
;
e2e3 g7g6 c2c3 e7e6
;
e2e3 g7g6 c2c3 f7f6
;
e2e3 g7g6 c2c3 h7h6
;
e2e3 g7g6 c2c3 a7a5
;
e2e3 g7g6 c2c3 b7b5
;
e2e3 g7g6 c2c3 c7c5
;
e2e3 g7g6 c2c3 d7d5
;
e2e3 g7g6 c2c3 e7e5
;
e2e3 g7g6 c2c3 f7f5
;
e2e3 g7g6 c2c3 h7h5
;
e2e3 g7g6 d2d3 a7a6
;
e2e3 g7g6 d2d3 b7b6
;
e2e3 g7g6 d2d3 c7c6
;
e2e3 g7g6 d2d3 d7d6
;
e2e3 g7g6 d2d3 e7e6
;
e2e3 g7g6 d2d3 f7f6
;
e2e3 g7g6 d2d3 h7h6
;
e2e3 g7g6 d2d3 a7a5
;
e2e3 g7g6 d2d3 b7b5
;
e2e3 g7g6 d2d3 c7c5
;
e2e3 g7g6 d2d3 d7d5
;
e2e3 g7g6 d2d3 e7e5
;
e2e3 g7g6 d2d3 f7f5
;
e2e3 g7g6 d2d3 h7h5
;
e2e3 g7g6 f2f3 a7a6
;
e2e3 g7g6 f2f3 b7b6
;
e2e3 g7g6 f2f3 c7c6
;
e2e3 g7g6 f2f3 d7d6
;
e2e3 g7g6 f2f3 e7e6
;
e2e3 g7g6 f2f3 f7f6
;
e2e3 g7g6 f2f3 h7h6
;
e2e3 g7g6 f2f3 a7a5
;
e2e3 g7g6 f2f3 b7b5
;
e2e3 g7g6 f2f3 c7c5
;
e2e3 g7g6 f2f3 d7d5
;
e2e3 g7g6 f2f3 e7e5
;
e2e3 g7g6 f2f3 f7f5
;
e2e3 g7g6 f2f3 h7h5
;
e2e3 g7g6 g2g3 a7a6
;
e2e3 g7g6 g2g3 b7b6
;
e2e3 g7g6 g2g3 c7c6
;
e2e3 g7g6 g2g3 d7d6
;
e2e3 g7g6 g2g3 e7e6
;
e2e3 g7g6 g2g3 f7f6
;
e2e3 g7g6 g2g3 h7h6
;
e2e3 g7g6 g2g3 a7a5
;
e2e3 g7g6 g2g3 b7b5
;
e2e3 g7g6 g2g3 c7c5
;
e2e3 g7g6 g2g3 d7d5
;
e2e3 g7g6 g2g3 e7e5
;
e2e3 g7g6 g2g3 f7f5
;
e2e3 g7g6 g2g3 h7h5
;
e2e3 g7g6 h2h3 a7a6
;
e2e3 g7g6 h2h3 b7b6
;
e2e3 g7g6 h2h3 c7c6
;
e2e3 g7g6 h2h3 d7d6
;
e2e3 g7g6 h2h3 e7e6
;
e2e3 g7g6 h2h3 f7f6
;
e2e3 g7g6 h2h3 h7h6
;
e2e3 g7g6 h2h3 a7a5
;
e2e3 g7g6 h2h3 b7b5
;
e2e3 g7g6 h2h3 c7c5
;
e2e3 g7g6 h2h3 d7d5
;
e2e3 g7g6 h2h3 e7e5
;
e2e3 g7g6 h2h3 f7f5
;
e2e3 g7g6 h2h3 h7h5
;
e2e3 g7g6 a2a4 a7a6
;
e2e3 g7g6 a2a4 b7b6
;
e2e3 g7g6 a2a4 c7c6
;
e2e3 g7g6 a2a4 d7d6
;
e2e3 g7g6 a2a4 e7e6
;
e2e3 g7g6 a2a4 f7f6
;
e2e3 g7g6 a2a4 h7h6
;
e2e3 g7g6 a2a4 a7a5
;
e2e3 g7g6 a2a4 b7b5
;
e2e3 g7g6 a2a4 c7c5
;
e2e3 g7g6 a2a4 d7d5
;
e2e3 g7g6 a2a4 e7e5
;
e2e3 g7g6 a2a4 f7f5
;
e2e3 g7g6 a2a4 h7h5
;
e2e3 g7g6 b2b4 a7a6
;
e2e3 g7g6 b2b4 b7b6
;
e2e3 g7g6 b2b4 c7c6
;
e2e3 g7g6 b2b4 d7d6
;
e2e3 g7g6 b2b4 e7e6
;
e2e3 g7g6 b2b4 f7f6
;
e2e3 g7g6 b2b4 h7h6
;
e2e3 g7g6 b2b4 a7a5
;
e2e3 g7g6 b2b4 b7b5
;
e2e3 g7g6 b2b4 c7c5
;
e2e3 g7g6 b2b4 d7d5
;
e2e3 g7g6 b2b4 e7e5
;
e2e3 g7g6 b2b4 f7f5
;
e2e3 g7g6 b2b4 h7h5
;
e2e3 g7g6 c2c4 a7a6
;
e2e3 g7g6 c2c4 b7b6
;
e2e3 g7g6 c2c4 c7c6
;
e2e3 g7g6 c2c4 d7d6
;
e2e3 g7g6 c2c4 e7e6
;
e2e3 g7g6 c2c4 f7f6
;
e2e3 g7g6 c2c4 h7h6
;
e2e3 g7g6 c2c4 a7a5
;
e2e3 g7g6 c2c4 b7b5
;
e2e3 g7g6 c2c4 c7c5
;
e2e3 g7g6 c2c4 d7d5
;
e2e3 g7g6 c2c4 e7e5
;
e2e3 g7g6 c2c4 f7f5
;
e2e3 g7g6 c2c4 h7h5
;
e2e3 g7g6 d2d4 a7a6
;
e2e3 g7g6 d2d4 b7b6
;
e2e3 g7g6 d2d4 c7c6
;
e2e3 g7g6 d2d4 d7d6
;
e2e3 g7g6 d2d4 e7e6
;
e2e3 g7g6 d2d4 f7f6
;
e2e3 g7g6 d2d4 h7h6
;
e2e3 g7g6 d2d4 a7a5
;
e2e3 g7g6 d2d4 b7b5
;
e2e3 g7g6 d2d4 c7c5
;
e2e3 g7g6 d2d4 d7d5
;
e2e3 g7g6 d2d4 e7e5
;
e2e3 g7g6 d2d4 f7f5
;
e2e3 g7g6 d2d4 h7h5
;
e2e3 g7g6 f2f4 a7a6
;
e2e3 g7g6 f2f4 b7b6
;
e2e3 g7g6 f2f4 c7c6
;
e2e3 g7g6 f2f4 d7d6
;
e2e3 g7g6 f2f4 e7e6
;
e2e3 g7g6 f2f4 f7f6
;
e2e3 g7g6 f2f4 h7h6
;
e2e3 g7g6 f2f4 a7a5
;
e2e3 g7g6 f2f4 b7b5
;
e2e3 g7g6 f2f4 c7c5
;
e2e3 g7g6 f2f4 d7d5
;
e2e3 g7g6 f2f4 e7e5
;
e2e3 g7g6 f2f4 f7f5
;
e2e3 g7g6 f2f4 h7h5
;
e2e3 g7g6 g2g4 a7a6
;
e2e3 g7g6 g2g4 b7b6
;
e2e3 g7g6 g2g4 c7c6
;
e2e3 g7g6 g2g4 d7d6
;
e2e3 g7g6 g2g4 e7e6
;
e2e3 g7g6 g2g4 f7f6
;
e2e3 g7g6 g2g4 h7h6
;
e2e3 g7g6 g2g4 a7a5
;
e2e3 g7g6 g2g4 b7b5
;
e2e3 g7g6 g2g4 c7c5
;
e2e3 g7g6 g2g4 d7d5
;
e2e3 g7g6 g2g4 e7e5
;
e2e3 g7g6 g2g4 f7f5
;
e2e3 g7g6 g2g4 h7h5
;
e2e3 g7g6 h2h4 a7a6
;
e2e3 g7g6 h2h4 b7b6
;
e2e3 g7g6 h2h4 c7c6
;
e2e3 g7g6 h2h4 d7d6
;
e2e3 g7g6 h2h4 e7e6
;
e2e3 g7g6 h2h4 f7f6
;
e2e3 g7g6 h2h4 h7h6
;
e2e3 g7g6 h2h4 a7a5
;
e2e3 g7g6 h2h4 b7b5
;
e2e3 g7g6 h2h4 c7c5
;
e2e3 g7g6 h2h4 d7d5
;
e2e3 g7g6 h2h4 e7e5
;
e2e3 g7g6 h2h4 f7f5
;
e2e3 g7g6 h2h4 h7h5
;
e2e3 h7h6 a2a3 a7a6
;
e2e3 h7h6 a2a3 b7b6
;
e2e3 h7h6 a2a3 c7c6
;
e2e3 h7h6 a2a3 d7d6
;
e2e3 h7h6 a2a3 e7e6
;
e2e3 h7h6 a2a3 f7f6
;
e2e3 h7h6 a2a3 g7g6
;
e2e3 h7h6 a2a3 a7a5
;
e2e3 h7h6 a2a3 b7b5
;
e2e3 h7h6 a2a3 c7c5
;
e2e3 h7h6 a2a3 d7d5
;
e2e3 h7h6 a2a3 e7e5
;
e2e3 h7h6 a2a3 f7f5
;
e2e3 h7h6 a2a3 g7g5
;
e2e3 h7h6 b2b3 a7a6
;
e2e3 h7h6 b2b3 b7b6
;
e2e3 h7h6 b2b3 c7c6
;
e2e3 h7h6 b2b3 d7d6
;
e2e3 h7h6 b2b3 e7e6
;
e2e3 h7h6 b2b3 f7f6
;
e2e3 h7h6 b2b3 g7g6
;
e2e3 h7h6 b2b3 a7a5
;
e2e3 h7h6 b2b3 b7b5
;
e2e3 h7h6 b2b3 c7c5
;
e2e3 h7h6 b2b3 d7d5
;
e2e3 h7h6 b2b3 e7e5
;
e2e3 h7h6 b2b3 f7f5
;
e2e3 h7h6 b2b3 g7g5
;
e2e3 h7h6 c2c3 a7a6
;
e2e3 h7h6 c2c3 b7b6
;
e2e3 h7h6 c2c3 c7c6
;
e2e3 h7h6 c2c3 d7d6
;
e2e3 h7h6 c2c3 e7e6
;
e2e3 h7h6 c2c3 f7f6
;
e2e3 h7h6 c2c3 g7g6
;
e2e3 h7h6 c2c3 a7a5
;
e2e3 h7h6 c2c3 b7b5
;
e2e3 h7h6 c2c3 c7c5
;
e2e3 h7h6 c2c3 d7d5
;
e2e3 h7h6 c2c3 e7e5
;
e2e3 h7h6 c2c3 f7f5
;
e2e3 h7h6 c2c3 g7g5
;
e2e3 h7h6 d2d3 a7a6
;
e2e3 h7h6 d2d3 b7b6
;
e2e3 h7h6 d2d3 c7c6
;
e2e3 h7h6 d2d3 d7d6
;
e2e3 h7h6 d2d3 e7e6
;
e2e3 h7h6 d2d3 f7f6
;
e2e3 h7h6 d2d3 g7g6
;
e2e3 h7h6 d2d3 a7a5
;
e2e3 h7h6 d2d3 b7b5
;
e2e3 h7h6 d2d3 c7c5
;
e2e3 h7h6 d2d3 d7d5
;
e2e3 h7h6 d2d3 e7e5
;
e2e3 h7h6 d2d3 f7f5
;
e2e3 h7h6 d2d3 g7g5
;
e2e3 h7h6 f2f3 a7a6
;
e2e3 h7h6 f2f3 b7b6
;
e2e3 h7h6 f2f3 c7c6
;
e2e3 h7h6 f2f3 d7d6
;
e2e3 h7h6 f2f3 e7e6
;
e2e3 h7h6 f2f3 f7f6
;
e2e3 h7h6 f2f3 g7g6
;
e2e3 h7h6 f2f3 a7a5
;
e2e3 h7h6 f2f3 b7b5
;
e2e3 h7h6 f2f3 c7c5
;
e2e3 h7h6 f2f3 d7d5
;
e2e3 h7h6 f2f3 e7e5
;
e2e3 h7h6 f2f3 f7f5
;
e2e3 h7h6 f2f3 g7g5
;
e2e3 h7h6 g2g3 a7a6
;
e2e3 h7h6 g2g3 b7b6
;
e2e3 h7h6 g2g3 c7c6
;
e2e3 h7h6 g2g3 d7d6
;
e2e3 h7h6 g2g3 e7e6
;
e2e3 h7h6 g2g3 f7f6
;
e2e3 h7h6 g2g3 g7g6
;
e2e3 h7h6 g2g3 a7a5
;
e2e3 h7h6 g2g3 b7b5
;
e2e3 h7h6 g2g3 c7c5
;
e2e3 h7h6 g2g3 d7d5
;
e2e3 h7h6 g2g3 e7e5
;
e2e3 h7h6 g2g3 f7f5
;
e2e3 h7h6 g2g3 g7g5
;
e2e3 h7h6 h2h3 a7a6
;
e2e3 h7h6 h2h3 b7b6
;
e2e3 h7h6 h2h3 c7c6
;
e2e3 h7h6 h2h3 d7d6
;
e2e3 h7h6 h2h3 e7e6
;
e2e3 h7h6 h2h3 f7f6
;
e2e3 h7h6 h2h3 g7g6
;
e2e3 h7h6 h2h3 a7a5
;
e2e3 h7h6 h2h3 b7b5
;
e2e3 h7h6 h2h3 c7c5
;
e2e3 h7h6 h2h3 d7d5
;
e2e3 h7h6 h2h3 e7e5
;
e2e3 h7h6 h2h3 f7f5
;
e2e3 h7h6 h2h3 g7g5
;
e2e3 h7h6 a2a4 a7a6
;
e2e3 h7h6 a2a4 b7b6
;
e2e3 h7h6 a2a4 c7c6
;
e2e3 h7h6 a2a4 d7d6
;
e2e3 h7h6 a2a4 e7e6
;
e2e3 h7h6 a2a4 f7f6
;
e2e3 h7h6 a2a4 g7g6
;
e2e3 h7h6 a2a4 a7a5
;
e2e3 h7h6 a2a4 b7b5
;
e2e3 h7h6 a2a4 c7c5
;
e2e3 h7h6 a2a4 d7d5
;
e2e3 h7h6 a2a4 e7e5
;
e2e3 h7h6 a2a4 f7f5
;
e2e3 h7h6 a2a4 g7g5
;
e2e3 h7h6 b2b4 a7a6
;
e2e3 h7h6 b2b4 b7b6
;
e2e3 h7h6 b2b4 c7c6
;
e2e3 h7h6 b2b4 d7d6
;
e2e3 h7h6 b2b4 e7e6
;
e2e3 h7h6 b2b4 f7f6
;
e2e3 h7h6 b2b4 g7g6
;
e2e3 h7h6 b2b4 a7a5
;
e2e3 h7h6 b2b4 b7b5
;
e2e3 h7h6 b2b4 c7c5
;
e2e3 h7h6 b2b4 d7d5
;
e2e3 h7h6 b2b4 e7e5
;
e2e3 h7h6 b2b4 f7f5
;
e2e3 h7h6 b2b4 g7g5
;
e2e3 h7h6 c2c4 a7a6
;
e2e3 h7h6 c2c4 b7b6
;
e2e3 h7h6 c2c4 c7c6
;
e2e3 h7h6 c2c4 d7d6
;
e2e3 h7h6 c2c4 e7e6
;
e2e3 h7h6 c2c4 f7f6
;
e2e3 h7h6 c2c4 g7g6
;
e2e3 h7h6 c2c4 a7a5
;
e2e3 h7h6 c2c4 b7b5
;
e2e3 h7h6 c2c4 c7c5
;
e2e3 h7h6 c2c4 d7d5
;
e2e3 h7h6 c2c4 e7e5
;
e2e3 h7h6 c2c4 f7f5
;
e2e3 h7h6 c2c4 g7g5
;
e2e3 h7h6 d2d4 a7a6
;
e2e3 h7h6 d2d4 b7b6
;
e2e3 h7h6 d2d4 c7c6
;
e2e3 h7h6 d2d4 d7d6
;
e2e3 h7h6 d2d4 e7e6
;
e2e3 h7h6 d2d4 f7f6
;
e2e3 h7h6 d2d4 g7g6
;
e2e3 h7h6 d2d4 a7a5
;
e2e3 h7h6 d2d4 b7b5
;
e2e3 h7h6 d2d4 c7c5
;
e2e3 h7h6 d2d4 d7d5
;
e2e3 h7h6 d2d4 e7e5
;
e2e3 h7h6 d2d4 f7f5
;
e2e3 h7h6 d2d4 g7g5
;
e2e3 h7h6 f2f4 a7a6
;
e2e3 h7h6 f2f4 b7b6
;
e2e3 h7h6 f2f4 c7c6
;
e2e3 h7h6 f2f4 d7d6
;
e2e3 h7h6 f2f4 e7e6
;
e2e3 h7h6 f2f4 f7f6
;
e2e3 h7h6 f2f4 g7g6
;
e2e3 h7h6 f2f4 a7a5
;
e2e3 h7h6 f2f4 b7b5
;
e2e3 h7h6 f2f4 c7c5
;
e2e3 h7h6 f2f4 d7d5
;
e2e3 h7h6 f2f4 e7e5
;
e2e3 h7h6 f2f4 f7f5
;
e2e3 h7h6 f2f4 g7g5
;
e2e3 h7h6 g2g4 a7a6
;
e2e3 h7h6 g2g4 b7b6
;
e2e3 h7h6 g2g4 c7c6
;
e2e3 h7h6 g2g4 d7d6
;
e2e3 h7h6 g2g4 e7e6
;
e2e3 h7h6 g2g4 f7f6
;
e2e3 h7h6 g2g4 g7g6
;
e2e3 h7h6 g2g4 a7a5
;
e2e3 h7h6 g2g4 b7b5
;
e2e3 h7h6 g2g4 c7c5
;
e2e3 h7h6 g2g4 d7d5
;
e2e3 h7h6 g2g4 e7e5
;
e2e3 h7h6 g2g4 f7f5
;
e2e3 h7h6 g2g4 g7g5
;
e2e3 h7h6 h2h4 a7a6
;
e2e3 h7h6 h2h4 b7b6
;
e2e3 h7h6 h2h4 c7c6
;
e2e3 h7h6 h2h4 d7d6
;
e2e3 h7h6 h2h4 e7e6
;
e2e3 h7h6 h2h4 f7f6
;
e2e3 h7h6 h2h4 g7g6
;
e2e3 h7h6 h2h4 a7a5
;
e2e3 h7h6 h2h4 b7b5
;
e2e3 h7h6 h2h4 c7c5
;
e2e3 h7h6 h2h4 d7d5
;
e2e3 h7h6 h2h4 e7e5
;
e2e3 h7h6 h2h4 f7f5
;
e2e3 h7h6 h2h4 g7g5
;
e2e3 a7a5 a2a3 b7b6
;
e2e3 a7a5 a2a3 c7c6
;
e2e3 a7a5 a2a3 d7d6
;
e2e3 a7a5 a2a3 e7e6
;
e2e3 a7a5 a2a3 f7f6
;
e2e3 a7a5 a2a3 g7g6
;
e2e3 a7a5 a2a3 h7h6
;
e2e3 a7a5 a2a3 b7b5
;
e2e3 a7a5 a2a3 c7c5
;
e2e3 a7a5 a2a3 d7d5
;
e2e3 a7a5 a2a3 e7e5
;
e2e3 a7a5 a2a3 f7f5
;
e2e3 a7a5 a2a3 g7g5
;
e2e3 a7a5 a2a3 h7h5
;
e2e3 a7a5 b2b3 b7b6
;
e2e3 a7a5 b2b3 c7c6
;
e2e3 a7a5 b2b3 d7d6
;
e2e3 a7a5 b2b3 e7e6
;
e2e3 a7a5 b2b3 f7f6
;
e2e3 a7a5 b2b3 g7g6
;
e2e3 a7a5 b2b3 h7h6
;
e2e3 a7a5 b2b3 b7b5
;
e2e3 a7a5 b2b3 c7c5
;
e2e3 a7a5 b2b3 d7d5
;
e2e3 a7a5 b2b3 e7e5
;
e2e3 a7a5 b2b3 f7f5
;
e2e3 a7a5 b2b3 g7g5
;
e2e3 a7a5 b2b3 h7h5
;
e2e3 a7a5 c2c3 b7b6
;
e2e3 a7a5 c2c3 c7c6
;
e2e3 a7a5 c2c3 d7d6
;
e2e3 a7a5 c2c3 e7e6
;
e2e3 a7a5 c2c3 f7f6
;
e2e3 a7a5 c2c3 g7g6
;
e2e3 a7a5 c2c3 h7h6
;
e2e3 a7a5 c2c3 b7b5
;
e2e3 a7a5 c2c3 c7c5
;
e2e3 a7a5 c2c3 d7d5
;
e2e3 a7a5 c2c3 e7e5
;
e2e3 a7a5 c2c3 f7f5
;
e2e3 a7a5 c2c3 g7g5
;
e2e3 a7a5 c2c3 h7h5
;
e2e3 a7a5 d2d3 b7b6
;
e2e3 a7a5 d2d3 c7c6
;
e2e3 a7a5 d2d3 d7d6
;
e2e3 a7a5 d2d3 e7e6
;
e2e3 a7a5 d2d3 f7f6
;
e2e3 a7a5 d2d3 g7g6
;
e2e3 a7a5 d2d3 h7h6
;
e2e3 a7a5 d2d3 b7b5
;
e2e3 a7a5 d2d3 c7c5
;
e2e3 a7a5 d2d3 d7d5
;
e2e3 a7a5 d2d3 e7e5
;
e2e3 a7a5 d2d3 f7f5
;
e2e3 a7a5 d2d3 g7g5
;
e2e3 a7a5 d2d3 h7h5
;
e2e3 a7a5 f2f3 b7b6
;
e2e3 a7a5 f2f3 c7c6
;
e2e3 a7a5 f2f3 d7d6
;
e2e3 a7a5 f2f3 e7e6
;
e2e3 a7a5 f2f3 f7f6
;
e2e3 a7a5 f2f3 g7g6
;
e2e3 a7a5 f2f3 h7h6
;
e2e3 a7a5 f2f3 b7b5
;
e2e3 a7a5 f2f3 c7c5
;
e2e3 a7a5 f2f3 d7d5
;
e2e3 a7a5 f2f3 e7e5
;
e2e3 a7a5 f2f3 f7f5
;
e2e3 a7a5 f2f3 g7g5
;
e2e3 a7a5 f2f3 h7h5
;
e2e3 a7a5 g2g3 b7b6
;
e2e3 a7a5 g2g3 c7c6
;
e2e3 a7a5 g2g3 d7d6
;
e2e3 a7a5 g2g3 e7e6
;
e2e3 a7a5 g2g3 f7f6
;
e2e3 a7a5 g2g3 g7g6
;
e2e3 a7a5 g2g3 h7h6
;
e2e3 a7a5 g2g3 b7b5
;
e2e3 a7a5 g2g3 c7c5
;
e2e3 a7a5 g2g3 d7d5
;
e2e3 a7a5 g2g3 e7e5
;
e2e3 a7a5 g2g3 f7f5
;
e2e3 a7a5 g2g3 g7g5
;
e2e3 a7a5 g2g3 h7h5
;
e2e3 a7a5 h2h3 b7b6
;
e2e3 a7a5 h2h3 c7c6
;
e2e3 a7a5 h2h3 d7d6
;
e2e3 a7a5 h2h3 e7e6
;
e2e3 a7a5 h2h3 f7f6
;
e2e3 a7a5 h2h3 g7g6
;
e2e3 a7a5 h2h3 h7h6
;
e2e3 a7a5 h2h3 b7b5
;
e2e3 a7a5 h2h3 c7c5
;
e2e3 a7a5 h2h3 d7d5
;
e2e3 a7a5 h2h3 e7e5
;
e2e3 a7a5 h2h3 f7f5
;
e2e3 a7a5 h2h3 g7g5
;
e2e3 a7a5 h2h3 h7h5
;
e2e3 a7a5 a2a4 b7b6
;
e2e3 a7a5 a2a4 c7c6
;
e2e3 a7a5 a2a4 d7d6
;
e2e3 a7a5 a2a4 e7e6
;
e2e3 a7a5 a2a4 f7f6
;
e2e3 a7a5 a2a4 g7g6
;
e2e3 a7a5 a2a4 h7h6
;
e2e3 a7a5 a2a4 b7b5
;
e2e3 a7a5 a2a4 c7c5
;
e2e3 a7a5 a2a4 d7d5
;
e2e3 a7a5 a2a4 e7e5
;
e2e3 a7a5 a2a4 f7f5
;
e2e3 a7a5 a2a4 g7g5
;
e2e3 a7a5 a2a4 h7h5
;
e2e3 a7a5 b2b4 b7b6
;
e2e3 a7a5 b2b4 c7c6
;
e2e3 a7a5 b2b4 d7d6
;
e2e3 a7a5 b2b4 e7e6
;
e2e3 a7a5 b2b4 f7f6
;
e2e3 a7a5 b2b4 g7g6
;
e2e3 a7a5 b2b4 h7h6
;
e2e3 a7a5 b2b4 b7b5
;
e2e3 a7a5 b2b4 c7c5
;
e2e3 a7a5 b2b4 d7d5
;
e2e3 a7a5 b2b4 e7e5
;
e2e3 a7a5 b2b4 f7f5
;
e2e3 a7a5 b2b4 g7g5
;
e2e3 a7a5 b2b4 h7h5
;
e2e3 a7a5 c2c4 b7b6
;
e2e3 a7a5 c2c4 c7c6
;
e2e3 a7a5 c2c4 d7d6
;
e2e3 a7a5 c2c4 e7e6
;
e2e3 a7a5 c2c4 f7f6
;
e2e3 a7a5 c2c4 g7g6
;
e2e3 a7a5 c2c4 h7h6
;
e2e3 a7a5 c2c4 b7b5
;
e2e3 a7a5 c2c4 c7c5
;
e2e3 a7a5 c2c4 d7d5
;
e2e3 a7a5 c2c4 e7e5
;
e2e3 a7a5 c2c4 f7f5
;
e2e3 a7a5 c2c4 g7g5
;
e2e3 a7a5 c2c4 h7h5
;
e2e3 a7a5 d2d4 b7b6
;
e2e3 a7a5 d2d4 c7c6
;
e2e3 a7a5 d2d4 d7d6
;
e2e3 a7a5 d2d4 e7e6
;
e2e3 a7a5 d2d4 f7f6
;
e2e3 a7a5 d2d4 g7g6
;
e2e3 a7a5 d2d4 h7h6
;
e2e3 a7a5 d2d4 b7b5
;
e2e3 a7a5 d2d4 c7c5
;
e2e3 a7a5 d2d4 d7d5
;
e2e3 a7a5 d2d4 e7e5
;
e2e3 a7a5 d2d4 f7f5
;
e2e3 a7a5 d2d4 g7g5
;
e2e3 a7a5 d2d4 h7h5
;
e2e3 a7a5 f2f4 b7b6
;
e2e3 a7a5 f2f4 c7c6
;
e2e3 a7a5 f2f4 d7d6
;
e2e3 a7a5 f2f4 e7e6
;
e2e3 a7a5 f2f4 f7f6
;
e2e3 a7a5 f2f4 g7g6
;
e2e3 a7a5 f2f4 h7h6
;
e2e3 a7a5 f2f4 b7b5
;
e2e3 a7a5 f2f4 c7c5
;
e2e3 a7a5 f2f4 d7d5
;
e2e3 a7a5 f2f4 e7e5
;
e2e3 a7a5 f2f4 f7f5
;
e2e3 a7a5 f2f4 g7g5
;
e2e3 a7a5 f2f4 h7h5
;
e2e3 a7a5 g2g4 b7b6
;
e2e3 a7a5 g2g4 c7c6
;
e2e3 a7a5 g2g4 d7d6
;
e2e3 a7a5 g2g4 e7e6
;
e2e3 a7a5 g2g4 f7f6
;
e2e3 a7a5 g2g4 g7g6
;
e2e3 a7a5 g2g4 h7h6
;
e2e3 a7a5 g2g4 b7b5
;
e2e3 a7a5 g2g4 c7c5
;
e2e3 a7a5 g2g4 d7d5
;
e2e3 a7a5 g2g4 e7e5
;
e2e3 a7a5 g2g4 f7f5
;
e2e3 a7a5 g2g4 g7g5
;
e2e3 a7a5 g2g4 h7h5
;
e2e3 a7a5 h2h4 b7b6
;
e2e3 a7a5 h2h4 c7c6
;
e2e3 a7a5 h2h4 d7d6
;
e2e3 a7a5 h2h4 e7e6
;
e2e3 a7a5 h2h4 f7f6
;
e2e3 a7a5 h2h4 g7g6
;
e2e3 a7a5 h2h4 h7h6
;
e2e3 a7a5 h2h4 b7b5
;
e2e3 a7a5 h2h4 c7c5
;
e2e3 a7a5 h2h4 d7d5
;
e2e3 a7a5 h2h4 e7e5
;
e2e3 a7a5 h2h4 f7f5
;
e2e3 a7a5 h2h4 g7g5
;
e2e3 a7a5 h2h4 h7h5
;
e2e3 b7b5 a2a3 a7a6
;
e2e3 b7b5 a2a3 c7c6
;
e2e3 b7b5 a2a3 d7d6
;
e2e3 b7b5 a2a3 e7e6
;
e2e3 b7b5 a2a3 f7f6
;
e2e3 b7b5 a2a3 g7g6
;
e2e3 b7b5 a2a3 h7h6
;
e2e3 b7b5 a2a3 a7a5
;
e2e3 b7b5 a2a3 c7c5
;
e2e3 b7b5 a2a3 d7d5
;
e2e3 b7b5 a2a3 e7e5
;
e2e3 b7b5 a2a3 f7f5
;
e2e3 b7b5 a2a3 g7g5
;
e2e3 b7b5 a2a3 h7h5
;
e2e3 b7b5 b2b3 a7a6
;
e2e3 b7b5 b2b3 c7c6
;
e2e3 b7b5 b2b3 d7d6
;
e2e3 b7b5 b2b3 e7e6
;
e2e3 b7b5 b2b3 f7f6
;
e2e3 b7b5 b2b3 g7g6
;
e2e3 b7b5 b2b3 h7h6
;
e2e3 b7b5 b2b3 a7a5
;
e2e3 b7b5 b2b3 c7c5
;
e2e3 b7b5 b2b3 d7d5
;
e2e3 b7b5 b2b3 e7e5
;
e2e3 b7b5 b2b3 f7f5
;
e2e3 b7b5 b2b3 g7g5
;
e2e3 b7b5 b2b3 h7h5
;
e2e3 b7b5 c2c3 a7a6
;
e2e3 b7b5 c2c3 c7c6
;
e2e3 b7b5 c2c3 d7d6
;
e2e3 b7b5 c2c3 e7e6
;
e2e3 b7b5 c2c3 f7f6
;
e2e3 b7b5 c2c3 g7g6
;
e2e3 b7b5 c2c3 h7h6
;
e2e3 b7b5 c2c3 a7a5
;
e2e3 b7b5 c2c3 c7c5
;
e2e3 b7b5 c2c3 d7d5
;
e2e3 b7b5 c2c3 e7e5
;
e2e3 b7b5 c2c3 f7f5
;
e2e3 b7b5 c2c3 g7g5
;
e2e3 b7b5 c2c3 h7h5
;
e2e3 b7b5 d2d3 a7a6
;
e2e3 b7b5 d2d3 c7c6
;
e2e3 b7b5 d2d3 d7d6
;
e2e3 b7b5 d2d3 e7e6
;
e2e3 b7b5 d2d3 f7f6
;
e2e3 b7b5 d2d3 g7g6
;
e2e3 b7b5 d2d3 h7h6
;
e2e3 b7b5 d2d3 a7a5
;
e2e3 b7b5 d2d3 c7c5
;
e2e3 b7b5 d2d3 d7d5
;
e2e3 b7b5 d2d3 e7e5
;
e2e3 b7b5 d2d3 f7f5
;
e2e3 b7b5 d2d3 g7g5
;
e2e3 b7b5 d2d3 h7h5
;
e2e3 b7b5 f2f3 a7a6
;
e2e3 b7b5 f2f3 c7c6
;
e2e3 b7b5 f2f3 d7d6
;
e2e3 b7b5 f2f3 e7e6
;
e2e3 b7b5 f2f3 f7f6
;
e2e3 b7b5 f2f3 g7g6
;
e2e3 b7b5 f2f3 h7h6
;
e2e3 b7b5 f2f3 a7a5
;
e2e3 b7b5 f2f3 c7c5
;
e2e3 b7b5 f2f3 d7d5
;
e2e3 b7b5 f2f3 e7e5
;
e2e3 b7b5 f2f3 f7f5
;
e2e3 b7b5 f2f3 g7g5
;
e2e3 b7b5 f2f3 h7h5
;
e2e3 b7b5 g2g3 a7a6
;
e2e3 b7b5 g2g3 c7c6
;
e2e3 b7b5 g2g3 d7d6
;
e2e3 b7b5 g2g3 e7e6
;
e2e3 b7b5 g2g3 f7f6
;
e2e3 b7b5 g2g3 g7g6
;
e2e3 b7b5 g2g3 h7h6
;
e2e3 b7b5 g2g3 a7a5
;
e2e3 b7b5 g2g3 c7c5
;
e2e3 b7b5 g2g3 d7d5
;
e2e3 b7b5 g2g3 e7e5
;
e2e3 b7b5 g2g3 f7f5
;
e2e3 b7b5 g2g3 g7g5
;
e2e3 b7b5 g2g3 h7h5
;
e2e3 b7b5 h2h3 a7a6
;
e2e3 b7b5 h2h3 c7c6
;
e2e3 b7b5 h2h3 d7d6
;
e2e3 b7b5 h2h3 e7e6
;
e2e3 b7b5 h2h3 f7f6
;
e2e3 b7b5 h2h3 g7g6
;
e2e3 b7b5 h2h3 h7h6
;
e2e3 b7b5 h2h3 a7a5
;
e2e3 b7b5 h2h3 c7c5
;
e2e3 b7b5 h2h3 d7d5
;
e2e3 b7b5 h2h3 e7e5
;
e2e3 b7b5 h2h3 f7f5
;
e2e3 b7b5 h2h3 g7g5
;
e2e3 b7b5 h2h3 h7h5
;
e2e3 b7b5 a2a4 a7a6
;
e2e3 b7b5 a2a4 c7c6
;
e2e3 b7b5 a2a4 d7d6
;
e2e3 b7b5 a2a4 e7e6
;
e2e3 b7b5 a2a4 f7f6
;
e2e3 b7b5 a2a4 g7g6
;
e2e3 b7b5 a2a4 h7h6
;
e2e3 b7b5 a2a4 a7a5
;
e2e3 b7b5 a2a4 c7c5
;
e2e3 b7b5 a2a4 d7d5
;
e2e3 b7b5 a2a4 e7e5
;
e2e3 b7b5 a2a4 f7f5
;
e2e3 b7b5 a2a4 g7g5
;
e2e3 b7b5 a2a4 h7h5
;
e2e3 b7b5 b2b4 a7a6
;
e2e3 b7b5 b2b4 c7c6
;
e2e3 b7b5 b2b4 d7d6
;
e2e3 b7b5 b2b4 e7e6
;
e2e3 b7b5 b2b4 f7f6
;
e2e3 b7b5 b2b4 g7g6
;
e2e3 b7b5 b2b4 h7h6
;
e2e3 b7b5 b2b4 a7a5
;
e2e3 b7b5 b2b4 c7c5
;
e2e3 b7b5 b2b4 d7d5
;
e2e3 b7b5 b2b4 e7e5
;
e2e3 b7b5 b2b4 f7f5
;
e2e3 b7b5 b2b4 g7g5
;
e2e3 b7b5 b2b4 h7h5
;
e2e3 b7b5 c2c4 a7a6
;
e2e3 b7b5 c2c4 c7c6
;
e2e3 b7b5 c2c4 d7d6
;
e2e3 b7b5 c2c4 e7e6
;
e2e3 b7b5 c2c4 f7f6
;
e2e3 b7b5 c2c4 g7g6
;
e2e3 b7b5 c2c4 h7h6
;
e2e3 b7b5 c2c4 a7a5
;
e2e3 b7b5 c2c4 c7c5
;
e2e3 b7b5 c2c4 d7d5
;
e2e3 b7b5 c2c4 e7e5
;
e2e3 b7b5 c2c4 f7f5
;
e2e3 b7b5 c2c4 g7g5
;
e2e3 b7b5 c2c4 h7h5
;
e2e3 b7b5 d2d4 a7a6
;
e2e3 b7b5 d2d4 c7c6
;
e2e3 b7b5 d2d4 d7d6
;
e2e3 b7b5 d2d4 e7e6
;
e2e3 b7b5 d2d4 f7f6
;
e2e3 b7b5 d2d4 g7g6
;
e2e3 b7b5 d2d4 h7h6
;
e2e3 b7b5 d2d4 a7a5
;
e2e3 b7b5 d2d4 c7c5
;
e2e3 b7b5 d2d4 d7d5
;
e2e3 b7b5 d2d4 e7e5
;
e2e3 b7b5 d2d4 f7f5
;
e2e3 b7b5 d2d4 g7g5
;
e2e3 b7b5 d2d4 h7h5
;
e2e3 b7b5 f2f4 a7a6
;
e2e3 b7b5 f2f4 c7c6
;
e2e3 b7b5 f2f4 d7d6
;
e2e3 b7b5 f2f4 e7e6
;
e2e3 b7b5 f2f4 f7f6
;
e2e3 b7b5 f2f4 g7g6
;
e2e3 b7b5 f2f4 h7h6
;
e2e3 b7b5 f2f4 a7a5
;
e2e3 b7b5 f2f4 c7c5
;
e2e3 b7b5 f2f4 d7d5
;
e2e3 b7b5 f2f4 e7e5
;
e2e3 b7b5 f2f4 f7f5
;
e2e3 b7b5 f2f4 g7g5
;
e2e3 b7b5 f2f4 h7h5
;
e2e3 b7b5 g2g4 a7a6
;
e2e3 b7b5 g2g4 c7c6
;
e2e3 b7b5 g2g4 d7d6
;
e2e3 b7b5 g2g4 e7e6
;
e2e3 b7b5 g2g4 f7f6
;
e2e3 b7b5 g2g4 g7g6
;
e2e3 b7b5 g2g4 h7h6
;
e2e3 b7b5 g2g4 a7a5
;
e2e3 b7b5 g2g4 c7c5
;
e2e3 b7b5 g2g4 d7d5
;
e2e3 b7b5 g2g4 e7e5
;
e2e3 b7b5 g2g4 f7f5
;
e2e3 b7b5 g2g4 g7g5
;
e2e3 b7b5 g2g4 h7h5
;
e2e3 b7b5 h2h4 a7a6
;
e2e3 b7b5 h2h4 c7c6
;
e2e3 b7b5 h2h4 d7d6
;
e2e3 b7b5 h2h4 e7e6
;
e2e3 b7b5 h2h4 f7f6
;
e2e3 b7b5 h2h4 g7g6
;
e2e3 b7b5 h2h4 h7h6
;
e2e3 b7b5 h2h4 a7a5
;
e2e3 b7b5 h2h4 c7c5
;
e2e3 b7b5 h2h4 d7d5
;
e2e3 b7b5 h2h4 e7e5
;
e2e3 b7b5 h2h4 f7f5
;
e2e3 b7b5 h2h4 g7g5
;
e2e3 b7b5 h2h4 h7h5
;
e2e3 c7c5 a2a3 a7a6
;
e2e3 c7c5 a2a3 b7b6
;
e2e3 c7c5 a2a3 d7d6
;
e2e3 c7c5 a2a3 e7e6
;
e2e3 c7c5 a2a3 f7f6
;
e2e3 c7c5 a2a3 g7g6
;
e2e3 c7c5 a2a3 h7h6
;
e2e3 c7c5 a2a3 a7a5
;
e2e3 c7c5 a2a3 b7b5
;
e2e3 c7c5 a2a3 d7d5
;
e2e3 c7c5 a2a3 e7e5
;
e2e3 c7c5 a2a3 f7f5
;
e2e3 c7c5 a2a3 g7g5
;
e2e3 c7c5 a2a3 h7h5
;
e2e3 c7c5 b2b3 a7a6
;
e2e3 c7c5 b2b3 b7b6
;
e2e3 c7c5 b2b3 d7d6
;
e2e3 c7c5 b2b3 e7e6
;
e2e3 c7c5 b2b3 f7f6
;
e2e3 c7c5 b2b3 g7g6
;
e2e3 c7c5 b2b3 h7h6
;
e2e3 c7c5 b2b3 a7a5
;
e2e3 c7c5 b2b3 b7b5
;
e2e3 c7c5 b2b3 d7d5
;
e2e3 c7c5 b2b3 e7e5
;
e2e3 c7c5 b2b3 f7f5
;
e2e3 c7c5 b2b3 g7g5
;
e2e3 c7c5 b2b3 h7h5
;
e2e3 c7c5 c2c3 a7a6
;
e2e3 c7c5 c2c3 b7b6
;
e2e3 c7c5 c2c3 d7d6
;
e2e3 c7c5 c2c3 e7e6
;
e2e3 c7c5 c2c3 f7f6
;
e2e3 c7c5 c2c3 g7g6
;
e2e3 c7c5 c2c3 h7h6
;
e2e3 c7c5 c2c3 a7a5
;
e2e3 c7c5 c2c3 b7b5
;
e2e3 c7c5 c2c3 d7d5
;
e2e3 c7c5 c2c3 e7e5
;
e2e3 c7c5 c2c3 f7f5
;
e2e3 c7c5 c2c3 g7g5
;
e2e3 c7c5 c2c3 h7h5
;
e2e3 c7c5 d2d3 a7a6
;
e2e3 c7c5 d2d3 b7b6
;
e2e3 c7c5 d2d3 d7d6
;
e2e3 c7c5 d2d3 e7e6
;
e2e3 c7c5 d2d3 f7f6
;
e2e3 c7c5 d2d3 g7g6
;
e2e3 c7c5 d2d3 h7h6
;
e2e3 c7c5 d2d3 a7a5
;
e2e3 c7c5 d2d3 b7b5
;
e2e3 c7c5 d2d3 d7d5
;
e2e3 c7c5 d2d3 e7e5
;
e2e3 c7c5 d2d3 f7f5
;
e2e3 c7c5 d2d3 g7g5
;
e2e3 c7c5 d2d3 h7h5
;
e2e3 c7c5 f2f3 a7a6
;
e2e3 c7c5 f2f3 b7b6
;
e2e3 c7c5 f2f3 d7d6
;
e2e3 c7c5 f2f3 e7e6
;
e2e3 c7c5 f2f3 f7f6
;
e2e3 c7c5 f2f3 g7g6
;
e2e3 c7c5 f2f3 h7h6
;
e2e3 c7c5 f2f3 a7a5
;
e2e3 c7c5 f2f3 b7b5
;
e2e3 c7c5 f2f3 d7d5
;
e2e3 c7c5 f2f3 e7e5
;
e2e3 c7c5 f2f3 f7f5
;
e2e3 c7c5 f2f3 g7g5
;
e2e3 c7c5 f2f3 h7h5
;
e2e3 c7c5 g2g3 a7a6
;
e2e3 c7c5 g2g3 b7b6
;
e2e3 c7c5 g2g3 d7d6
;
e2e3 c7c5 g2g3 e7e6
;
e2e3 c7c5 g2g3 f7f6
;
e2e3 c7c5 g2g3 g7g6
;
e2e3 c7c5 g2g3 h7h6
;
e2e3 c7c5 g2g3 a7a5
;
e2e3 c7c5 g2g3 b7b5
;
e2e3 c7c5 g2g3 d7d5
;
e2e3 c7c5 g2g3 e7e5
;
e2e3 c7c5 g2g3 f7f5
;
e2e3 c7c5 g2g3 g7g5
;
e2e3 c7c5 g2g3 h7h5
;
e2e3 c7c5 h2h3 a7a6
;
e2e3 c7c5 h2h3 b7b6
;
e2e3 c7c5 h2h3 d7d6
;
e2e3 c7c5 h2h3 e7e6
;
e2e3 c7c5 h2h3 f7f6
;
e2e3 c7c5 h2h3 g7g6
;
e2e3 c7c5 h2h3 h7h6
;
e2e3 c7c5 h2h3 a7a5
;
e2e3 c7c5 h2h3 b7b5
;
e2e3 c7c5 h2h3 d7d5
;
e2e3 c7c5 h2h3 e7e5
;
e2e3 c7c5 h2h3 f7f5
;
e2e3 c7c5 h2h3 g7g5
;
e2e3 c7c5 h2h3 h7h5
;
e2e3 c7c5 a2a4 a7a6
;
e2e3 c7c5 a2a4 b7b6
;
e2e3 c7c5 a2a4 d7d6
;
e2e3 c7c5 a2a4 e7e6
;
e2e3 c7c5 a2a4 f7f6
;
e2e3 c7c5 a2a4 g7g6
;
e2e3 c7c5 a2a4 h7h6
;
e2e3 c7c5 a2a4 a7a5
;
e2e3 c7c5 a2a4 b7b5
;
e2e3 c7c5 a2a4 d7d5
;
e2e3 c7c5 a2a4 e7e5
;
e2e3 c7c5 a2a4 f7f5
;
e2e3 c7c5 a2a4 g7g5
;
e2e3 c7c5 a2a4 h7h5
;
e2e3 c7c5 b2b4 a7a6
;
e2e3 c7c5 b2b4 b7b6
;
e2e3 c7c5 b2b4 d7d6
;
e2e3 c7c5 b2b4 e7e6
;
e2e3 c7c5 b2b4 f7f6
;
e2e3 c7c5 b2b4 g7g6
;
e2e3 c7c5 b2b4 h7h6
;
e2e3 c7c5 b2b4 a7a5
;
e2e3 c7c5 b2b4 b7b5
;
e2e3 c7c5 b2b4 d7d5
;
e2e3 c7c5 b2b4 e7e5
;
e2e3 c7c5 b2b4 f7f5
;
e2e3 c7c5 b2b4 g7g5
;
e2e3 c7c5 b2b4 h7h5
;
e2e3 c7c5 c2c4 a7a6
;
e2e3 c7c5 c2c4 b7b6
;
e2e3 c7c5 c2c4 d7d6
;
e2e3 c7c5 c2c4 e7e6
;
e2e3 c7c5 c2c4 f7f6
;
e2e3 c7c5 c2c4 g7g6
;
e2e3 c7c5 c2c4 h7h6
;
e2e3 c7c5 c2c4 a7a5
;
e2e3 c7c5 c2c4 b7b5
;
e2e3 c7c5 c2c4 d7d5
;
e2e3 c7c5 c2c4 e7e5
;
e2e3 c7c5 c2c4 f7f5
;
e2e3 c7c5 c2c4 g7g5
;
e2e3 c7c5 c2c4 h7h5
;
e2e3 c7c5 d2d4 a7a6
;
e2e3 c7c5 d2d4 b7b6
;
e2e3 c7c5 d2d4 d7d6
;
e2e3 c7c5 d2d4 e7e6
;
e2e3 c7c5 d2d4 f7f6
;
e2e3 c7c5 d2d4 g7g6
;
e2e3 c7c5 d2d4 h7h6
;
e2e3 c7c5 d2d4 a7a5
;
e2e3 c7c5 d2d4 b7b5
;
e2e3 c7c5 d2d4 d7d5
;
e2e3 c7c5 d2d4 e7e5
;
e2e3 c7c5 d2d4 f7f5
;
e2e3 c7c5 d2d4 g7g5
;
e2e3 c7c5 d2d4 h7h5
;
e2e3 c7c5 f2f4 a7a6
;
e2e3 c7c5 f2f4 b7b6
;
e2e3 c7c5 f2f4 d7d6
;
e2e3 c7c5 f2f4 e7e6
;
e2e3 c7c5 f2f4 f7f6
;
e2e3 c7c5 f2f4 g7g6
;
e2e3 c7c5 f2f4 h7h6
;
e2e3 c7c5 f2f4 a7a5
;
e2e3 c7c5 f2f4 b7b5
;
e2e3 c7c5 f2f4 d7d5
;
e2e3 c7c5 f2f4 e7e5
;
e2e3 c7c5 f2f4 f7f5
;
e2e3 c7c5 f2f4 g7g5
;
e2e3 c7c5 f2f4 h7h5
;
e2e3 c7c5 g2g4 a7a6
;
e2e3 c7c5 g2g4 b7b6
;
e2e3 c7c5 g2g4 d7d6
;
e2e3 c7c5 g2g4 e7e6
;
e2e3 c7c5 g2g4 f7f6
;
e2e3 c7c5 g2g4 g7g6
;
e2e3 c7c5 g2g4 h7h6
;
e2e3 c7c5 g2g4 a7a5
;
e2e3 c7c5 g2g4 b7b5
;
e2e3 c7c5 g2g4 d7d5
;
e2e3 c7c5 g2g4 e7e5
;
e2e3 c7c5 g2g4 f7f5
;
e2e3 c7c5 g2g4 g7g5
;
e2e3 c7c5 g2g4 h7h5
;
e2e3 c7c5 h2h4 a7a6
;
e2e3 c7c5 h2h4 b7b6
;
e2e3 c7c5 h2h4 d7d6
;
e2e3 c7c5 h2h4 e7e6
;
e2e3 c7c5 h2h4 f7f6
;
e2e3 c7c5 h2h4 g7g6
;
e2e3 c7c5 h2h4 h7h6
;
e2e3 c7c5 h2h4 a7a5
;
e2e3 c7c5 h2h4 b7b5
;
e2e3 c7c5 h2h4 d7d5
;
e2e3 c7c5 h2h4 e7e5
;
e2e3 c7c5 h2h4 f7f5
;
e2e3 c7c5 h2h4 g7g5
;
e2e3 c7c5 h2h4 h7h5
;
e2e3 d7d5 a2a3 a7a6
;
e2e3 d7d5 a2a3 b7b6
;
e2e3 d7d5 a2a3 c7c6
;
e2e3 d7d5 a2a3 e7e6
;
e2e3 d7d5 a2a3 f7f6
;
e2e3 d7d5 a2a3 g7g6
;
e2e3 d7d5 a2a3 h7h6
;
e2e3 d7d5 a2a3 a7a5
;
e2e3 d7d5 a2a3 b7b5
;
e2e3 d7d5 a2a3 c7c5
;
e2e3 d7d5 a2a3 e7e5
;
e2e3 d7d5 a2a3 f7f5
;
e2e3 d7d5 a2a3 g7g5
;
e2e3 d7d5 a2a3 h7h5
;
e2e3 d7d5 b2b3 a7a6
;
e2e3 d7d5 b2b3 b7b6
;
e2e3 d7d5 b2b3 c7c6
;
e2e3 d7d5 b2b3 e7e6
;
e2e3 d7d5 b2b3 f7f6
;
e2e3 d7d5 b2b3 g7g6
;
e2e3 d7d5 b2b3 h7h6
;
e2e3 d7d5 b2b3 a7a5
;
e2e3 d7d5 b2b3 b7b5
;
e2e3 d7d5 b2b3 c7c5
;
e2e3 d7d5 b2b3 e7e5
;
e2e3 d7d5 b2b3 f7f5
;
e2e3 d7d5 b2b3 g7g5
;
e2e3 d7d5 b2b3 h7h5
;
e2e3 d7d5 c2c3 a7a6
;
e2e3 d7d5 c2c3 b7b6
;
e2e3 d7d5 c2c3 c7c6
;
e2e3 d7d5 c2c3 e7e6
;
e2e3 d7d5 c2c3 f7f6
;
e2e3 d7d5 c2c3 g7g6
;
e2e3 d7d5 c2c3 h7h6
;
e2e3 d7d5 c2c3 a7a5
;
e2e3 d7d5 c2c3 b7b5
;
e2e3 d7d5 c2c3 c7c5
;
e2e3 d7d5 c2c3 e7e5
;
e2e3 d7d5 c2c3 f7f5
;
e2e3 d7d5 c2c3 g7g5
;
e2e3 d7d5 c2c3 h7h5
;
e2e3 d7d5 d2d3 a7a6
;
e2e3 d7d5 d2d3 b7b6
;
e2e3 d7d5 d2d3 c7c6
;
e2e3 d7d5 d2d3 e7e6
;
e2e3 d7d5 d2d3 f7f6
;
e2e3 d7d5 d2d3 g7g6
;
e2e3 d7d5 d2d3 h7h6
;
e2e3 d7d5 d2d3 a7a5
;
e2e3 d7d5 d2d3 b7b5
;
e2e3 d7d5 d2d3 c7c5
;
e2e3 d7d5 d2d3 e7e5
;
e2e3 d7d5 d2d3 f7f5
;
e2e3 d7d5 d2d3 g7g5
;
e2e3 d7d5 d2d3 h7h5
;
e2e3 d7d5 f2f3 a7a6
;
e2e3 d7d5 f2f3 b7b6
;
e2e3 d7d5 f2f3 c7c6
;
e2e3 d7d5 f2f3 e7e6
;
e2e3 d7d5 f2f3 f7f6
;
e2e3 d7d5 f2f3 g7g6
;
e2e3 d7d5 f2f3 h7h6
;
e2e3 d7d5 f2f3 a7a5
;
e2e3 d7d5 f2f3 b7b5
;
e2e3 d7d5 f2f3 c7c5
;
e2e3 d7d5 f2f3 e7e5
;
e2e3 d7d5 f2f3 f7f5
;
e2e3 d7d5 f2f3 g7g5
;
e2e3 d7d5 f2f3 h7h5
;
e2e3 d7d5 g2g3 a7a6
;
e2e3 d7d5 g2g3 b7b6
;
e2e3 d7d5 g2g3 c7c6
;
e2e3 d7d5 g2g3 e7e6
;
e2e3 d7d5 g2g3 f7f6
;
e2e3 d7d5 g2g3 g7g6
;
e2e3 d7d5 g2g3 h7h6
;
e2e3 d7d5 g2g3 a7a5
;
e2e3 d7d5 g2g3 b7b5
;
e2e3 d7d5 g2g3 c7c5
;
e2e3 d7d5 g2g3 e7e5
;
e2e3 d7d5 g2g3 f7f5
;
e2e3 d7d5 g2g3 g7g5
;
e2e3 d7d5 g2g3 h7h5
;
e2e3 d7d5 h2h3 a7a6
;
e2e3 d7d5 h2h3 b7b6
;
e2e3 d7d5 h2h3 c7c6
;
e2e3 d7d5 h2h3 e7e6
;
e2e3 d7d5 h2h3 f7f6
;
e2e3 d7d5 h2h3 g7g6
;
e2e3 d7d5 h2h3 h7h6
;
e2e3 d7d5 h2h3 a7a5
;
e2e3 d7d5 h2h3 b7b5
;
e2e3 d7d5 h2h3 c7c5
;
e2e3 d7d5 h2h3 e7e5
;
e2e3 d7d5 h2h3 f7f5
;
e2e3 d7d5 h2h3 g7g5
;
e2e3 d7d5 h2h3 h7h5
;
e2e3 d7d5 a2a4 a7a6
;
e2e3 d7d5 a2a4 b7b6
;
e2e3 d7d5 a2a4 c7c6
;
e2e3 d7d5 a2a4 e7e6
;
e2e3 d7d5 a2a4 f7f6
;
e2e3 d7d5 a2a4 g7g6
;
e2e3 d7d5 a2a4 h7h6
;
e2e3 d7d5 a2a4 a7a5
;
e2e3 d7d5 a2a4 b7b5
;
e2e3 d7d5 a2a4 c7c5
;
e2e3 d7d5 a2a4 e7e5
;
e2e3 d7d5 a2a4 f7f5
;
e2e3 d7d5 a2a4 g7g5
;
e2e3 d7d5 a2a4 h7h5
;
e2e3 d7d5 b2b4 a7a6
;
e2e3 d7d5 b2b4 b7b6
;
e2e3 d7d5 b2b4 c7c6
;
e2e3 d7d5 b2b4 e7e6
;
e2e3 d7d5 b2b4 f7f6
;
e2e3 d7d5 b2b4 g7g6
;
e2e3 d7d5 b2b4 h7h6
;
e2e3 d7d5 b2b4 a7a5
;
e2e3 d7d5 b2b4 b7b5
;
e2e3 d7d5 b2b4 c7c5
;
e2e3 d7d5 b2b4 e7e5
;
e2e3 d7d5 b2b4 f7f5
;
e2e3 d7d5 b2b4 g7g5
;
e2e3 d7d5 b2b4 h7h5
;
e2e3 d7d5 c2c4 a7a6
;
e2e3 d7d5 c2c4 b7b6
;
e2e3 d7d5 c2c4 c7c6
;
e2e3 d7d5 c2c4 e7e6
;
e2e3 d7d5 c2c4 f7f6
;
e2e3 d7d5 c2c4 g7g6
;
e2e3 d7d5 c2c4 h7h6
;
e2e3 d7d5 c2c4 a7a5
;
e2e3 d7d5 c2c4 b7b5
;
e2e3 d7d5 c2c4 c7c5
;
e2e3 d7d5 c2c4 e7e5
;
e2e3 d7d5 c2c4 f7f5
;
e2e3 d7d5 c2c4 g7g5
;
e2e3 d7d5 c2c4 h7h5
;
e2e3 d7d5 d2d4 a7a6
;
e2e3 d7d5 d2d4 b7b6
;
e2e3 d7d5 d2d4 c7c6
;
e2e3 d7d5 d2d4 e7e6
;
e2e3 d7d5 d2d4 f7f6
;
e2e3 d7d5 d2d4 g7g6
;
e2e3 d7d5 d2d4 h7h6
;
e2e3 d7d5 d2d4 a7a5
;
e2e3 d7d5 d2d4 b7b5
;
e2e3 d7d5 d2d4 c7c5
;
e2e3 d7d5 d2d4 e7e5
;
e2e3 d7d5 d2d4 f7f5
;
e2e3 d7d5 d2d4 g7g5
;
e2e3 d7d5 d2d4 h7h5
;
e2e3 d7d5 f2f4 a7a6
;
e2e3 d7d5 f2f4 b7b6
;
e2e3 d7d5 f2f4 c7c6
;
e2e3 d7d5 f2f4 e7e6
;
e2e3 d7d5 f2f4 f7f6
;
e2e3 d7d5 f2f4 g7g6
;
e2e3 d7d5 f2f4 h7h6
;
e2e3 d7d5 f2f4 a7a5
;
e2e3 d7d5 f2f4 b7b5
;
e2e3 d7d5 f2f4 c7c5
;
e2e3 d7d5 f2f4 e7e5
;
e2e3 d7d5 f2f4 f7f5
;
e2e3 d7d5 f2f4 g7g5
;
e2e3 d7d5 f2f4 h7h5
;
e2e3 d7d5 g2g4 a7a6
;
e2e3 d7d5 g2g4 b7b6
;
e2e3 d7d5 g2g4 c7c6
;
e2e3 d7d5 g2g4 e7e6
;
e2e3 d7d5 g2g4 f7f6
;
e2e3 d7d5 g2g4 g7g6
;
e2e3 d7d5 g2g4 h7h6
;
e2e3 d7d5 g2g4 a7a5
;
e2e3 d7d5 g2g4 b7b5
;
e2e3 d7d5 g2g4 c7c5
;
e2e3 d7d5 g2g4 e7e5
;
e2e3 d7d5 g2g4 f7f5
;
e2e3 d7d5 g2g4 g7g5
;
e2e3 d7d5 g2g4 h7h5
;
e2e3 d7d5 h2h4 a7a6
;
e2e3 d7d5 h2h4 b7b6
;
e2e3 d7d5 h2h4 c7c6
;
e2e3 d7d5 h2h4 e7e6
;
e2e3 d7d5 h2h4 f7f6
;
e2e3 d7d5 h2h4 g7g6
;
e2e3 d7d5 h2h4 h7h6
;
e2e3 d7d5 h2h4 a7a5
;
e2e3 d7d5 h2h4 b7b5
;
e2e3 d7d5 h2h4 c7c5
;
e2e3 d7d5 h2h4 e7e5
;
e2e3 d7d5 h2h4 f7f5
;
e2e3 d7d5 h2h4 g7g5
;
e2e3 d7d5 h2h4 h7h5
;
e2e3 e7e5 a2a3 a7a6
;
e2e3 e7e5 a2a3 b7b6
;
e2e3 e7e5 a2a3 c7c6
;
e2e3 e7e5 a2a3 d7d6
;
e2e3 e7e5 a2a3 f7f6
;
e2e3 e7e5 a2a3 g7g6
;
e2e3 e7e5 a2a3 h7h6
;
e2e3 e7e5 a2a3 a7a5
;
e2e3 e7e5 a2a3 b7b5
;
e2e3 e7e5 a2a3 c7c5
;
e2e3 e7e5 a2a3 d7d5
;
e2e3 e7e5 a2a3 f7f5
;
e2e3 e7e5 a2a3 g7g5
;
e2e3 e7e5 a2a3 h7h5
;
e2e3 e7e5 b2b3 a7a6
;
e2e3 e7e5 b2b3 b7b6
;
e2e3 e7e5 b2b3 c7c6
;
e2e3 e7e5 b2b3 d7d6
;
e2e3 e7e5 b2b3 f7f6
;
e2e3 e7e5 b2b3 g7g6
;
e2e3 e7e5 b2b3 h7h6
;
e2e3 e7e5 b2b3 a7a5
;
e2e3 e7e5 b2b3 b7b5
;
e2e3 e7e5 b2b3 c7c5
;
e2e3 e7e5 b2b3 d7d5
;
e2e3 e7e5 b2b3 f7f5
;
e2e3 e7e5 b2b3 g7g5
;
e2e3 e7e5 b2b3 h7h5
;
e2e3 e7e5 c2c3 a7a6
;
e2e3 e7e5 c2c3 b7b6
;
e2e3 e7e5 c2c3 c7c6
;
e2e3 e7e5 c2c3 d7d6
;
e2e3 e7e5 c2c3 f7f6
;
e2e3 e7e5 c2c3 g7g6
;
e2e3 e7e5 c2c3 h7h6
;
e2e3 e7e5 c2c3 a7a5
;
e2e3 e7e5 c2c3 b7b5
;
e2e3 e7e5 c2c3 c7c5
;
e2e3 e7e5 c2c3 d7d5
;
e2e3 e7e5 c2c3 f7f5
;
e2e3 e7e5 c2c3 g7g5
;
e2e3 e7e5 c2c3 h7h5
;
e2e3 e7e5 d2d3 a7a6
;
e2e3 e7e5 d2d3 b7b6
;
e2e3 e7e5 d2d3 c7c6
;
e2e3 e7e5 d2d3 d7d6
;
e2e3 e7e5 d2d3 f7f6
;
e2e3 e7e5 d2d3 g7g6
;
e2e3 e7e5 d2d3 h7h6
;
e2e3 e7e5 d2d3 a7a5
;
e2e3 e7e5 d2d3 b7b5
;
e2e3 e7e5 d2d3 c7c5
;
e2e3 e7e5 d2d3 d7d5
;
e2e3 e7e5 d2d3 f7f5
;
e2e3 e7e5 d2d3 g7g5
;
e2e3 e7e5 d2d3 h7h5
;
e2e3 e7e5 f2f3 a7a6
;
e2e3 e7e5 f2f3 b7b6
;
e2e3 e7e5 f2f3 c7c6
;
e2e3 e7e5 f2f3 d7d6
;
e2e3 e7e5 f2f3 f7f6
;
e2e3 e7e5 f2f3 g7g6
;
e2e3 e7e5 f2f3 h7h6
;
e2e3 e7e5 f2f3 a7a5
;
e2e3 e7e5 f2f3 b7b5
;
e2e3 e7e5 f2f3 c7c5
;
e2e3 e7e5 f2f3 d7d5
;
e2e3 e7e5 f2f3 f7f5
;
e2e3 e7e5 f2f3 g7g5
;
e2e3 e7e5 f2f3 h7h5
;
e2e3 e7e5 g2g3 a7a6
;
e2e3 e7e5 g2g3 b7b6
;
e2e3 e7e5 g2g3 c7c6
;
e2e3 e7e5 g2g3 d7d6
;
e2e3 e7e5 g2g3 f7f6
;
e2e3 e7e5 g2g3 g7g6
;
e2e3 e7e5 g2g3 h7h6
;
e2e3 e7e5 g2g3 a7a5
;
e2e3 e7e5 g2g3 b7b5
;
e2e3 e7e5 g2g3 c7c5
;
e2e3 e7e5 g2g3 d7d5
;
e2e3 e7e5 g2g3 f7f5
;
e2e3 e7e5 g2g3 g7g5
;
e2e3 e7e5 g2g3 h7h5
;
e2e3 e7e5 h2h3 a7a6
;
e2e3 e7e5 h2h3 b7b6
;
e2e3 e7e5 h2h3 c7c6
;
e2e3 e7e5 h2h3 d7d6
;
e2e3 e7e5 h2h3 f7f6
;
e2e3 e7e5 h2h3 g7g6
;
e2e3 e7e5 h2h3 h7h6
;
e2e3 e7e5 h2h3 a7a5
;
e2e3 e7e5 h2h3 b7b5
;
e2e3 e7e5 h2h3 c7c5
;
e2e3 e7e5 h2h3 d7d5
;
e2e3 e7e5 h2h3 f7f5
;
e2e3 e7e5 h2h3 g7g5
;
e2e3 e7e5 h2h3 h7h5
;
e2e3 e7e5 a2a4 a7a6
;
e2e3 e7e5 a2a4 b7b6
;
e2e3 e7e5 a2a4 c7c6
;
e2e3 e7e5 a2a4 d7d6
;
e2e3 e7e5 a2a4 f7f6
;
e2e3 e7e5 a2a4 g7g6
;
e2e3 e7e5 a2a4 h7h6
;
e2e3 e7e5 a2a4 a7a5
;
e2e3 e7e5 a2a4 b7b5
;
e2e3 e7e5 a2a4 c7c5
;
e2e3 e7e5 a2a4 d7d5
;
e2e3 e7e5 a2a4 f7f5
;
e2e3 e7e5 a2a4 g7g5
;
e2e3 e7e5 a2a4 h7h5
;
e2e3 e7e5 b2b4 a7a6
;
e2e3 e7e5 b2b4 b7b6
;
e2e3 e7e5 b2b4 c7c6
;
e2e3 e7e5 b2b4 d7d6
;
e2e3 e7e5 b2b4 f7f6
;
e2e3 e7e5 b2b4 g7g6
;
e2e3 e7e5 b2b4 h7h6
;
e2e3 e7e5 b2b4 a7a5
;
e2e3 e7e5 b2b4 b7b5
;
e2e3 e7e5 b2b4 c7c5
;
e2e3 e7e5 b2b4 d7d5
;
e2e3 e7e5 b2b4 f7f5
;
e2e3 e7e5 b2b4 g7g5
;
e2e3 e7e5 b2b4 h7h5
;
e2e3 e7e5 c2c4 a7a6
;
e2e3 e7e5 c2c4 b7b6
;
e2e3 e7e5 c2c4 c7c6
;
e2e3 e7e5 c2c4 d7d6
;
e2e3 e7e5 c2c4 f7f6
;
e2e3 e7e5 c2c4 g7g6
;
e2e3 e7e5 c2c4 h7h6
;
e2e3 e7e5 c2c4 a7a5
;
e2e3 e7e5 c2c4 b7b5
;
e2e3 e7e5 c2c4 c7c5
;
e2e3 e7e5 c2c4 d7d5
;
e2e3 e7e5 c2c4 f7f5
;
e2e3 e7e5 c2c4 g7g5
;
e2e3 e7e5 c2c4 h7h5
;
e2e3 e7e5 d2d4 a7a6
;
e2e3 e7e5 d2d4 b7b6
;
e2e3 e7e5 d2d4 c7c6
;
e2e3 e7e5 d2d4 d7d6
;
e2e3 e7e5 d2d4 f7f6
;
e2e3 e7e5 d2d4 g7g6
;
e2e3 e7e5 d2d4 h7h6
;
e2e3 e7e5 d2d4 a7a5
;
e2e3 e7e5 d2d4 b7b5
;
e2e3 e7e5 d2d4 c7c5
;
e2e3 e7e5 d2d4 d7d5
;
e2e3 e7e5 d2d4 f7f5
;
e2e3 e7e5 d2d4 g7g5
;
e2e3 e7e5 d2d4 h7h5
;
e2e3 e7e5 f2f4 a7a6
;
e2e3 e7e5 f2f4 b7b6
;
e2e3 e7e5 f2f4 c7c6
;
e2e3 e7e5 f2f4 d7d6
;
e2e3 e7e5 f2f4 f7f6
;
e2e3 e7e5 f2f4 g7g6
;
e2e3 e7e5 f2f4 h7h6
;
e2e3 e7e5 f2f4 a7a5
;
e2e3 e7e5 f2f4 b7b5
;
e2e3 e7e5 f2f4 c7c5
;
e2e3 e7e5 f2f4 d7d5
;
e2e3 e7e5 f2f4 f7f5
;
e2e3 e7e5 f2f4 g7g5
;
e2e3 e7e5 f2f4 h7h5
;
e2e3 e7e5 g2g4 a7a6
;
e2e3 e7e5 g2g4 b7b6
;
e2e3 e7e5 g2g4 c7c6
;
e2e3 e7e5 g2g4 d7d6
;
e2e3 e7e5 g2g4 f7f6
;
e2e3 e7e5 g2g4 g7g6
;
e2e3 e7e5 g2g4 h7h6
;
e2e3 e7e5 g2g4 a7a5
;
e2e3 e7e5 g2g4 b7b5
;
e2e3 e7e5 g2g4 c7c5
;
e2e3 e7e5 g2g4 d7d5
;
e2e3 e7e5 g2g4 f7f5
;
e2e3 e7e5 g2g4 g7g5
;
e2e3 e7e5 g2g4 h7h5
;
e2e3 e7e5 h2h4 a7a6
;
e2e3 e7e5 h2h4 b7b6
;
e2e3 e7e5 h2h4 c7c6
;
e2e3 e7e5 h2h4 d7d6
;
e2e3 e7e5 h2h4 f7f6
;
e2e3 e7e5 h2h4 g7g6
;
e2e3 e7e5 h2h4 h7h6
;
e2e3 e7e5 h2h4 a7a5
;
e2e3 e7e5 h2h4 b7b5
;
e2e3 e7e5 h2h4 c7c5
;
e2e3 e7e5 h2h4 d7d5
;
e2e3 e7e5 h2h4 f7f5
;
e2e3 e7e5 h2h4 g7g5
;
e2e3 e7e5 h2h4 h7h5
;
e2e3 f7f5 a2a3 a7a6
;
e2e3 f7f5 a2a3 b7b6
;
e2e3 f7f5 a2a3 c7c6
;
e2e3 f7f5 a2a3 d7d6
;
e2e3 f7f5 a2a3 e7e6
;
e2e3 f7f5 a2a3 g7g6
;
e2e3 f7f5 a2a3 h7h6
;
e2e3 f7f5 a2a3 a7a5
;
e2e3 f7f5 a2a3 b7b5
;
e2e3 f7f5 a2a3 c7c5
;
e2e3 f7f5 a2a3 d7d5
;
e2e3 f7f5 a2a3 e7e5
;
e2e3 f7f5 a2a3 g7g5
;
e2e3 f7f5 a2a3 h7h5
;
e2e3 f7f5 b2b3 a7a6
;
e2e3 f7f5 b2b3 b7b6
;
e2e3 f7f5 b2b3 c7c6
;
e2e3 f7f5 b2b3 d7d6
;
e2e3 f7f5 b2b3 e7e6
;
e2e3 f7f5 b2b3 g7g6
;
e2e3 f7f5 b2b3 h7h6
;
e2e3 f7f5 b2b3 a7a5
;
e2e3 f7f5 b2b3 b7b5
;
e2e3 f7f5 b2b3 c7c5
;
e2e3 f7f5 b2b3 d7d5
;
e2e3 f7f5 b2b3 e7e5
;
e2e3 f7f5 b2b3 g7g5
;
e2e3 f7f5 b2b3 h7h5
;
e2e3 f7f5 c2c3 a7a6
;
e2e3 f7f5 c2c3 b7b6
;
e2e3 f7f5 c2c3 c7c6
;
e2e3 f7f5 c2c3 d7d6
;
e2e3 f7f5 c2c3 e7e6
;
e2e3 f7f5 c2c3 g7g6
;
e2e3 f7f5 c2c3 h7h6
;
e2e3 f7f5 c2c3 a7a5
;
e2e3 f7f5 c2c3 b7b5
;
e2e3 f7f5 c2c3 c7c5
;
e2e3 f7f5 c2c3 d7d5
;
e2e3 f7f5 c2c3 e7e5
;
e2e3 f7f5 c2c3 g7g5
;
e2e3 f7f5 c2c3 h7h5
;
e2e3 f7f5 d2d3 a7a6
;
e2e3 f7f5 d2d3 b7b6
;
e2e3 f7f5 d2d3 c7c6
;
e2e3 f7f5 d2d3 d7d6
;
e2e3 f7f5 d2d3 e7e6
;
e2e3 f7f5 d2d3 g7g6
;
e2e3 f7f5 d2d3 h7h6
;
e2e3 f7f5 d2d3 a7a5
;
e2e3 f7f5 d2d3 b7b5
;
e2e3 f7f5 d2d3 c7c5
;
e2e3 f7f5 d2d3 d7d5
;
e2e3 f7f5 d2d3 e7e5
;
e2e3 f7f5 d2d3 g7g5
;
e2e3 f7f5 d2d3 h7h5
;
e2e3 f7f5 f2f3 a7a6
;
e2e3 f7f5 f2f3 b7b6
;
e2e3 f7f5 f2f3 c7c6
;
e2e3 f7f5 f2f3 d7d6
;
e2e3 f7f5 f2f3 e7e6
;
e2e3 f7f5 f2f3 g7g6
;
e2e3 f7f5 f2f3 h7h6
;
e2e3 f7f5 f2f3 a7a5
;
e2e3 f7f5 f2f3 b7b5
;
e2e3 f7f5 f2f3 c7c5
;
e2e3 f7f5 f2f3 d7d5
;
e2e3 f7f5 f2f3 e7e5
;
e2e3 f7f5 f2f3 g7g5
;
e2e3 f7f5 f2f3 h7h5
;
e2e3 f7f5 g2g3 a7a6
;
e2e3 f7f5 g2g3 b7b6
;
e2e3 f7f5 g2g3 c7c6
;
e2e3 f7f5 g2g3 d7d6
;
e2e3 f7f5 g2g3 e7e6
;
e2e3 f7f5 g2g3 g7g6
;
e2e3 f7f5 g2g3 h7h6
;
e2e3 f7f5 g2g3 a7a5
;
e2e3 f7f5 g2g3 b7b5
;
e2e3 f7f5 g2g3 c7c5
;
e2e3 f7f5 g2g3 d7d5
;
e2e3 f7f5 g2g3 e7e5
;
e2e3 f7f5 g2g3 g7g5
;
e2e3 f7f5 g2g3 h7h5
;
e2e3 f7f5 h2h3 a7a6
;
e2e3 f7f5 h2h3 b7b6
;
e2e3 f7f5 h2h3 c7c6
;
e2e3 f7f5 h2h3 d7d6
;
e2e3 f7f5 h2h3 e7e6
;
e2e3 f7f5 h2h3 g7g6
;
e2e3 f7f5 h2h3 h7h6
;
e2e3 f7f5 h2h3 a7a5
;
e2e3 f7f5 h2h3 b7b5
;
e2e3 f7f5 h2h3 c7c5
;
e2e3 f7f5 h2h3 d7d5
;
e2e3 f7f5 h2h3 e7e5
;
e2e3 f7f5 h2h3 g7g5
;
e2e3 f7f5 h2h3 h7h5
;
e2e3 f7f5 a2a4 a7a6
;
e2e3 f7f5 a2a4 b7b6
;
e2e3 f7f5 a2a4 c7c6
;
e2e3 f7f5 a2a4 d7d6
;
e2e3 f7f5 a2a4 e7e6
;
e2e3 f7f5 a2a4 g7g6
;
e2e3 f7f5 a2a4 h7h6
;
e2e3 f7f5 a2a4 a7a5
;
e2e3 f7f5 a2a4 b7b5
;
e2e3 f7f5 a2a4 c7c5
;
e2e3 f7f5 a2a4 d7d5
;
e2e3 f7f5 a2a4 e7e5
;
e2e3 f7f5 a2a4 g7g5
;
e2e3 f7f5 a2a4 h7h5
;
e2e3 f7f5 b2b4 a7a6
;
e2e3 f7f5 b2b4 b7b6
;
e2e3 f7f5 b2b4 c7c6
;
e2e3 f7f5 b2b4 d7d6
;
e2e3 f7f5 b2b4 e7e6
;
e2e3 f7f5 b2b4 g7g6
;
e2e3 f7f5 b2b4 h7h6
;
e2e3 f7f5 b2b4 a7a5
;
e2e3 f7f5 b2b4 b7b5
;
e2e3 f7f5 b2b4 c7c5
;
e2e3 f7f5 b2b4 d7d5
;
e2e3 f7f5 b2b4 e7e5
;
e2e3 f7f5 b2b4 g7g5
;
e2e3 f7f5 b2b4 h7h5
;
e2e3 f7f5 c2c4 a7a6
;
e2e3 f7f5 c2c4 b7b6
;
e2e3 f7f5 c2c4 c7c6
;
e2e3 f7f5 c2c4 d7d6
;
e2e3 f7f5 c2c4 e7e6
;
e2e3 f7f5 c2c4 g7g6
;
e2e3 f7f5 c2c4 h7h6
;
e2e3 f7f5 c2c4 a7a5
;
e2e3 f7f5 c2c4 b7b5
;
e2e3 f7f5 c2c4 c7c5
;
e2e3 f7f5 c2c4 d7d5
;
e2e3 f7f5 c2c4 e7e5
;
e2e3 f7f5 c2c4 g7g5
;
e2e3 f7f5 c2c4 h7h5
;
e2e3 f7f5 d2d4 a7a6
;
e2e3 f7f5 d2d4 b7b6
;
e2e3 f7f5 d2d4 c7c6
;
e2e3 f7f5 d2d4 d7d6
;
e2e3 f7f5 d2d4 e7e6
;
e2e3 f7f5 d2d4 g7g6
;
e2e3 f7f5 d2d4 h7h6
;
e2e3 f7f5 d2d4 a7a5
;
e2e3 f7f5 d2d4 b7b5
;
e2e3 f7f5 d2d4 c7c5
;
e2e3 f7f5 d2d4 d7d5
;
e2e3 f7f5 d2d4 e7e5
;
e2e3 f7f5 d2d4 g7g5
;
e2e3 f7f5 d2d4 h7h5
;
e2e3 f7f5 f2f4 a7a6
;
e2e3 f7f5 f2f4 b7b6
;
e2e3 f7f5 f2f4 c7c6
;
e2e3 f7f5 f2f4 d7d6
;
e2e3 f7f5 f2f4 e7e6
;
e2e3 f7f5 f2f4 g7g6
;
e2e3 f7f5 f2f4 h7h6
;
e2e3 f7f5 f2f4 a7a5
;
e2e3 f7f5 f2f4 b7b5
;
e2e3 f7f5 f2f4 c7c5
;
e2e3 f7f5 f2f4 d7d5
;
e2e3 f7f5 f2f4 e7e5
;
e2e3 f7f5 f2f4 g7g5
;
e2e3 f7f5 f2f4 h7h5
;
e2e3 f7f5 g2g4 a7a6
;
e2e3 f7f5 g2g4 b7b6
;
e2e3 f7f5 g2g4 c7c6
;
e2e3 f7f5 g2g4 d7d6
;
e2e3 f7f5 g2g4 e7e6
;
e2e3 f7f5 g2g4 g7g6
;
e2e3 f7f5 g2g4 h7h6
;
e2e3 f7f5 g2g4 a7a5
;
e2e3 f7f5 g2g4 b7b5
;
e2e3 f7f5 g2g4 c7c5
;
e2e3 f7f5 g2g4 d7d5
;
e2e3 f7f5 g2g4 e7e5
;
e2e3 f7f5 g2g4 g7g5
;
e2e3 f7f5 g2g4 h7h5
;
e2e3 f7f5 h2h4 a7a6
;
e2e3 f7f5 h2h4 b7b6
;
e2e3 f7f5 h2h4 c7c6
;
e2e3 f7f5 h2h4 d7d6
;
e2e3 f7f5 h2h4 e7e6
;
e2e3 f7f5 h2h4 g7g6
;
e2e3 f7f5 h2h4 h7h6
;
e2e3 f7f5 h2h4 a7a5
;
e2e3 f7f5 h2h4 b7b5
;
e2e3 f7f5 h2h4 c7c5
;
e2e3 f7f5 h2h4 d7d5
;
e2e3 f7f5 h2h4 e7e5
;
e2e3 f7f5 h2h4 g7g5
;
e2e3 f7f5 h2h4 h7h5
;
e2e3 g7g5 a2a3 a7a6
;
e2e3 g7g5 a2a3 b7b6
;
e2e3 g7g5 a2a3 c7c6
;
e2e3 g7g5 a2a3 d7d6
;
e2e3 g7g5 a2a3 e7e6
;
e2e3 g7g5 a2a3 f7f6
;
e2e3 g7g5 a2a3 h7h6
;
e2e3 g7g5 a2a3 a7a5
;
e2e3 g7g5 a2a3 b7b5
;
e2e3 g7g5 a2a3 c7c5
;
e2e3 g7g5 a2a3 d7d5
;
e2e3 g7g5 a2a3 e7e5
;
e2e3 g7g5 a2a3 f7f5
;
e2e3 g7g5 a2a3 h7h5
;
e2e3 g7g5 b2b3 a7a6
;
e2e3 g7g5 b2b3 b7b6
;
e2e3 g7g5 b2b3 c7c6
;
e2e3 g7g5 b2b3 d7d6
;
e2e3 g7g5 b2b3 e7e6
;
e2e3 g7g5 b2b3 f7f6
;
e2e3 g7g5 b2b3 h7h6
;
e2e3 g7g5 b2b3 a7a5
;
e2e3 g7g5 b2b3 b7b5
;
e2e3 g7g5 b2b3 c7c5
;
e2e3 g7g5 b2b3 d7d5
;
e2e3 g7g5 b2b3 e7e5
;
e2e3 g7g5 b2b3 f7f5
;
e2e3 g7g5 b2b3 h7h5
;
e2e3 g7g5 c2c3 a7a6
;
e2e3 g7g5 c2c3 b7b6
;
e2e3 g7g5 c2c3 c7c6
;
e2e3 g7g5 c2c3 d7d6
;
e2e3 g7g5 c2c3 e7e6
;
e2e3 g7g5 c2c3 f7f6
;
e2e3 g7g5 c2c3 h7h6
;
e2e3 g7g5 c2c3 a7a5
;
e2e3 g7g5 c2c3 b7b5
;
e2e3 g7g5 c2c3 c7c5
;
e2e3 g7g5 c2c3 d7d5
;
e2e3 g7g5 c2c3 e7e5
;
e2e3 g7g5 c2c3 f7f5
;
e2e3 g7g5 c2c3 h7h5
;
e2e3 g7g5 d2d3 a7a6
;
e2e3 g7g5 d2d3 b7b6
;
e2e3 g7g5 d2d3 c7c6
;
e2e3 g7g5 d2d3 d7d6
;
e2e3 g7g5 d2d3 e7e6
;
e2e3 g7g5 d2d3 f7f6
;
e2e3 g7g5 d2d3 h7h6
;
e2e3 g7g5 d2d3 a7a5
;
e2e3 g7g5 d2d3 b7b5
;
e2e3 g7g5 d2d3 c7c5
;
e2e3 g7g5 d2d3 d7d5
;
e2e3 g7g5 d2d3 e7e5
;
e2e3 g7g5 d2d3 f7f5
;
e2e3 g7g5 d2d3 h7h5
;
e2e3 g7g5 f2f3 a7a6
;
e2e3 g7g5 f2f3 b7b6
;
e2e3 g7g5 f2f3 c7c6
;
e2e3 g7g5 f2f3 d7d6
;
e2e3 g7g5 f2f3 e7e6
;
e2e3 g7g5 f2f3 f7f6
;
e2e3 g7g5 f2f3 h7h6
;
e2e3 g7g5 f2f3 a7a5
;
e2e3 g7g5 f2f3 b7b5
;
e2e3 g7g5 f2f3 c7c5
;
e2e3 g7g5 f2f3 d7d5
;
e2e3 g7g5 f2f3 e7e5
;
e2e3 g7g5 f2f3 f7f5
;
e2e3 g7g5 f2f3 h7h5
;
e2e3 g7g5 g2g3 a7a6
;
e2e3 g7g5 g2g3 b7b6
;
e2e3 g7g5 g2g3 c7c6
;
e2e3 g7g5 g2g3 d7d6
;
e2e3 g7g5 g2g3 e7e6
;
e2e3 g7g5 g2g3 f7f6
;
e2e3 g7g5 g2g3 h7h6
;
e2e3 g7g5 g2g3 a7a5
;
e2e3 g7g5 g2g3 b7b5
;
e2e3 g7g5 g2g3 c7c5
;
e2e3 g7g5 g2g3 d7d5
;
e2e3 g7g5 g2g3 e7e5
;
e2e3 g7g5 g2g3 f7f5
;
e2e3 g7g5 g2g3 h7h5
;
e2e3 g7g5 h2h3 a7a6
;
e2e3 g7g5 h2h3 b7b6
;
e2e3 g7g5 h2h3 c7c6
;
e2e3 g7g5 h2h3 d7d6
;
e2e3 g7g5 h2h3 e7e6
;
e2e3 g7g5 h2h3 f7f6
;
e2e3 g7g5 h2h3 h7h6
;
e2e3 g7g5 h2h3 a7a5
;
e2e3 g7g5 h2h3 b7b5
;
e2e3 g7g5 h2h3 c7c5
;
e2e3 g7g5 h2h3 d7d5
;
e2e3 g7g5 h2h3 e7e5
;
e2e3 g7g5 h2h3 f7f5
;
e2e3 g7g5 h2h3 h7h5
;
e2e3 g7g5 a2a4 a7a6
;
e2e3 g7g5 a2a4 b7b6
;
e2e3 g7g5 a2a4 c7c6
;
e2e3 g7g5 a2a4 d7d6
;
e2e3 g7g5 a2a4 e7e6
;
e2e3 g7g5 a2a4 f7f6
;
e2e3 g7g5 a2a4 h7h6
;
e2e3 g7g5 a2a4 a7a5
;
e2e3 g7g5 a2a4 b7b5
;
e2e3 g7g5 a2a4 c7c5
;
e2e3 g7g5 a2a4 d7d5
;
e2e3 g7g5 a2a4 e7e5
;
e2e3 g7g5 a2a4 f7f5
;
e2e3 g7g5 a2a4 h7h5
;
e2e3 g7g5 b2b4 a7a6
;
e2e3 g7g5 b2b4 b7b6
;
e2e3 g7g5 b2b4 c7c6
;
e2e3 g7g5 b2b4 d7d6
;
e2e3 g7g5 b2b4 e7e6
;
e2e3 g7g5 b2b4 f7f6
;
e2e3 g7g5 b2b4 h7h6
;
e2e3 g7g5 b2b4 a7a5
;
e2e3 g7g5 b2b4 b7b5
;
e2e3 g7g5 b2b4 c7c5
;
e2e3 g7g5 b2b4 d7d5
;
e2e3 g7g5 b2b4 e7e5
;
e2e3 g7g5 b2b4 f7f5
;
e2e3 g7g5 b2b4 h7h5
;
e2e3 g7g5 c2c4 a7a6
;
e2e3 g7g5 c2c4 b7b6
;
e2e3 g7g5 c2c4 c7c6
;
e2e3 g7g5 c2c4 d7d6
;
e2e3 g7g5 c2c4 e7e6
;
e2e3 g7g5 c2c4 f7f6
;
e2e3 g7g5 c2c4 h7h6
;
e2e3 g7g5 c2c4 a7a5
;
e2e3 g7g5 c2c4 b7b5
;
e2e3 g7g5 c2c4 c7c5
;
e2e3 g7g5 c2c4 d7d5
;
e2e3 g7g5 c2c4 e7e5
;
e2e3 g7g5 c2c4 f7f5
;
e2e3 g7g5 c2c4 h7h5
;
e2e3 g7g5 d2d4 a7a6
;
e2e3 g7g5 d2d4 b7b6
;
e2e3 g7g5 d2d4 c7c6
;
e2e3 g7g5 d2d4 d7d6
;
e2e3 g7g5 d2d4 e7e6
;
e2e3 g7g5 d2d4 f7f6
;
e2e3 g7g5 d2d4 h7h6
;
e2e3 g7g5 d2d4 a7a5
;
e2e3 g7g5 d2d4 b7b5
;
e2e3 g7g5 d2d4 c7c5
;
e2e3 g7g5 d2d4 d7d5
;
e2e3 g7g5 d2d4 e7e5
;
e2e3 g7g5 d2d4 f7f5
;
e2e3 g7g5 d2d4 h7h5
;
e2e3 g7g5 f2f4 a7a6
;
e2e3 g7g5 f2f4 b7b6
;
e2e3 g7g5 f2f4 c7c6
;
e2e3 g7g5 f2f4 d7d6
;
e2e3 g7g5 f2f4 e7e6
;
e2e3 g7g5 f2f4 f7f6
;
e2e3 g7g5 f2f4 h7h6
;
e2e3 g7g5 f2f4 a7a5
;
e2e3 g7g5 f2f4 b7b5
;
e2e3 g7g5 f2f4 c7c5
;
e2e3 g7g5 f2f4 d7d5
;
e2e3 g7g5 f2f4 e7e5
;
e2e3 g7g5 f2f4 f7f5
;
e2e3 g7g5 f2f4 h7h5
;
e2e3 g7g5 g2g4 a7a6
;
e2e3 g7g5 g2g4 b7b6
;
e2e3 g7g5 g2g4 c7c6
;
e2e3 g7g5 g2g4 d7d6
;
e2e3 g7g5 g2g4 e7e6
;
e2e3 g7g5 g2g4 f7f6
;
e2e3 g7g5 g2g4 h7h6
;
e2e3 g7g5 g2g4 a7a5
;
e2e3 g7g5 g2g4 b7b5
;
e2e3 g7g5 g2g4 c7c5
;
e2e3 g7g5 g2g4 d7d5
;
e2e3 g7g5 g2g4 e7e5
;
e2e3 g7g5 g2g4 f7f5
;
e2e3 g7g5 g2g4 h7h5
;
e2e3 g7g5 h2h4 a7a6
;
e2e3 g7g5 h2h4 b7b6
;
e2e3 g7g5 h2h4 c7c6
;
e2e3 g7g5 h2h4 d7d6
;
e2e3 g7g5 h2h4 e7e6
;
e2e3 g7g5 h2h4 f7f6
;
e2e3 g7g5 h2h4 h7h6
;
e2e3 g7g5 h2h4 a7a5
;
e2e3 g7g5 h2h4 b7b5
;
e2e3 g7g5 h2h4 c7c5
;
e2e3 g7g5 h2h4 d7d5
;
e2e3 g7g5 h2h4 e7e5
;
e2e3 g7g5 h2h4 f7f5
;
e2e3 g7g5 h2h4 h7h5
;
e2e3 h7h5 a2a3 a7a6
;
e2e3 h7h5 a2a3 b7b6
;
e2e3 h7h5 a2a3 c7c6
;
e2e3 h7h5 a2a3 d7d6
;
e2e3 h7h5 a2a3 e7e6
;
e2e3 h7h5 a2a3 f7f6
;
e2e3 h7h5 a2a3 g7g6
;
e2e3 h7h5 a2a3 a7a5
;
e2e3 h7h5 a2a3 b7b5
;
e2e3 h7h5 a2a3 c7c5
;
e2e3 h7h5 a2a3 d7d5
;
e2e3 h7h5 a2a3 e7e5
;
e2e3 h7h5 a2a3 f7f5
;
e2e3 h7h5 a2a3 g7g5
;
e2e3 h7h5 b2b3 a7a6
;
e2e3 h7h5 b2b3 b7b6
;
e2e3 h7h5 b2b3 c7c6
;
e2e3 h7h5 b2b3 d7d6
;
e2e3 h7h5 b2b3 e7e6
;
e2e3 h7h5 b2b3 f7f6
;
e2e3 h7h5 b2b3 g7g6
;
e2e3 h7h5 b2b3 a7a5
;
e2e3 h7h5 b2b3 b7b5
;
e2e3 h7h5 b2b3 c7c5
;
e2e3 h7h5 b2b3 d7d5
;
e2e3 h7h5 b2b3 e7e5
;
e2e3 h7h5 b2b3 f7f5
;
e2e3 h7h5 b2b3 g7g5
;
e2e3 h7h5 c2c3 a7a6
;
e2e3 h7h5 c2c3 b7b6
;
e2e3 h7h5 c2c3 c7c6
;
e2e3 h7h5 c2c3 d7d6
;
e2e3 h7h5 c2c3 e7e6
;
e2e3 h7h5 c2c3 f7f6
;
e2e3 h7h5 c2c3 g7g6
;
e2e3 h7h5 c2c3 a7a5
;
e2e3 h7h5 c2c3 b7b5
;
e2e3 h7h5 c2c3 c7c5
;
e2e3 h7h5 c2c3 d7d5
;
e2e3 h7h5 c2c3 e7e5
;
e2e3 h7h5 c2c3 f7f5
;
e2e3 h7h5 c2c3 g7g5
;
e2e3 h7h5 d2d3 a7a6
;
e2e3 h7h5 d2d3 b7b6
;
e2e3 h7h5 d2d3 c7c6
;
e2e3 h7h5 d2d3 d7d6
;
e2e3 h7h5 d2d3 e7e6
;
e2e3 h7h5 d2d3 f7f6
;
e2e3 h7h5 d2d3 g7g6
;
e2e3 h7h5 d2d3 a7a5
;
e2e3 h7h5 d2d3 b7b5
;
e2e3 h7h5 d2d3 c7c5
;
e2e3 h7h5 d2d3 d7d5
;
e2e3 h7h5 d2d3 e7e5
;
e2e3 h7h5 d2d3 f7f5
;
e2e3 h7h5 d2d3 g7g5
;
e2e3 h7h5 f2f3 a7a6
;
e2e3 h7h5 f2f3 b7b6
;
e2e3 h7h5 f2f3 c7c6
;
e2e3 h7h5 f2f3 d7d6
;
e2e3 h7h5 f2f3 e7e6
;
e2e3 h7h5 f2f3 f7f6
;
e2e3 h7h5 f2f3 g7g6
;
e2e3 h7h5 f2f3 a7a5
;
e2e3 h7h5 f2f3 b7b5
;
e2e3 h7h5 f2f3 c7c5
;
e2e3 h7h5 f2f3 d7d5
;
e2e3 h7h5 f2f3 e7e5
;
e2e3 h7h5 f2f3 f7f5
;
e2e3 h7h5 f2f3 g7g5
;
e2e3 h7h5 g2g3 a7a6
;
e2e3 h7h5 g2g3 b7b6
;
e2e3 h7h5 g2g3 c7c6
;
e2e3 h7h5 g2g3 d7d6
;
e2e3 h7h5 g2g3 e7e6
;
e2e3 h7h5 g2g3 f7f6
;
e2e3 h7h5 g2g3 g7g6
;
e2e3 h7h5 g2g3 a7a5
;
e2e3 h7h5 g2g3 b7b5
;
e2e3 h7h5 g2g3 c7c5
;
e2e3 h7h5 g2g3 d7d5
;
e2e3 h7h5 g2g3 e7e5
;
e2e3 h7h5 g2g3 f7f5
;
e2e3 h7h5 g2g3 g7g5
;
e2e3 h7h5 h2h3 a7a6
;
e2e3 h7h5 h2h3 b7b6
;
e2e3 h7h5 h2h3 c7c6
;
e2e3 h7h5 h2h3 d7d6
;
e2e3 h7h5 h2h3 e7e6
;
e2e3 h7h5 h2h3 f7f6
;
e2e3 h7h5 h2h3 g7g6
;
e2e3 h7h5 h2h3 a7a5
;
e2e3 h7h5 h2h3 b7b5
;
e2e3 h7h5 h2h3 c7c5
;
e2e3 h7h5 h2h3 d7d5
;
e2e3 h7h5 h2h3 e7e5
;
e2e3 h7h5 h2h3 f7f5
;
e2e3 h7h5 h2h3 g7g5
;
e2e3 h7h5 a2a4 a7a6
;
e2e3 h7h5 a2a4 b7b6
;
e2e3 h7h5 a2a4 c7c6
;
e2e3 h7h5 a2a4 d7d6
;
e2e3 h7h5 a2a4 e7e6
;
e2e3 h7h5 a2a4 f7f6
;
e2e3 h7h5 a2a4 g7g6
;
e2e3 h7h5 a2a4 a7a5
;
e2e3 h7h5 a2a4 b7b5
;
e2e3 h7h5 a2a4 c7c5
;
e2e3 h7h5 a2a4 d7d5
;
e2e3 h7h5 a2a4 e7e5
;
e2e3 h7h5 a2a4 f7f5
;
e2e3 h7h5 a2a4 g7g5
;
e2e3 h7h5 b2b4 a7a6
;
e2e3 h7h5 b2b4 b7b6
;
e2e3 h7h5 b2b4 c7c6
;
e2e3 h7h5 b2b4 d7d6
;
e2e3 h7h5 b2b4 e7e6
;
e2e3 h7h5 b2b4 f7f6
;
e2e3 h7h5 b2b4 g7g6
;
e2e3 h7h5 b2b4 a7a5
;
e2e3 h7h5 b2b4 b7b5
;
e2e3 h7h5 b2b4 c7c5
;
e2e3 h7h5 b2b4 d7d5
;
e2e3 h7h5 b2b4 e7e5
;
e2e3 h7h5 b2b4 f7f5
;
e2e3 h7h5 b2b4 g7g5
;
e2e3 h7h5 c2c4 a7a6
;
e2e3 h7h5 c2c4 b7b6
;
e2e3 h7h5 c2c4 c7c6
;
e2e3 h7h5 c2c4 d7d6
;
e2e3 h7h5 c2c4 e7e6
;
e2e3 h7h5 c2c4 f7f6
;
e2e3 h7h5 c2c4 g7g6
;
e2e3 h7h5 c2c4 a7a5
;
e2e3 h7h5 c2c4 b7b5
;
e2e3 h7h5 c2c4 c7c5
;
e2e3 h7h5 c2c4 d7d5
;
e2e3 h7h5 c2c4 e7e5
;
e2e3 h7h5 c2c4 f7f5
;
e2e3 h7h5 c2c4 g7g5
;
e2e3 h7h5 d2d4 a7a6
;
e2e3 h7h5 d2d4 b7b6
;
e2e3 h7h5 d2d4 c7c6
;
e2e3 h7h5 d2d4 d7d6
;
e2e3 h7h5 d2d4 e7e6
;
e2e3 h7h5 d2d4 f7f6
;
e2e3 h7h5 d2d4 g7g6
;
e2e3 h7h5 d2d4 a7a5
;
e2e3 h7h5 d2d4 b7b5
;
e2e3 h7h5 d2d4 c7c5
;
e2e3 h7h5 d2d4 d7d5
;
e2e3 h7h5 d2d4 e7e5
;
e2e3 h7h5 d2d4 f7f5
;
e2e3 h7h5 d2d4 g7g5
;
e2e3 h7h5 f2f4 a7a6
;
e2e3 h7h5 f2f4 b7b6
;
e2e3 h7h5 f2f4 c7c6
;
e2e3 h7h5 f2f4 d7d6
;
e2e3 h7h5 f2f4 e7e6
;
e2e3 h7h5 f2f4 f7f6
;
e2e3 h7h5 f2f4 g7g6
;
e2e3 h7h5 f2f4 a7a5
;
e2e3 h7h5 f2f4 b7b5
;
e2e3 h7h5 f2f4 c7c5
;
e2e3 h7h5 f2f4 d7d5
;
e2e3 h7h5 f2f4 e7e5
;
e2e3 h7h5 f2f4 f7f5
;
e2e3 h7h5 f2f4 g7g5
;
e2e3 h7h5 g2g4 a7a6
;
e2e3 h7h5 g2g4 b7b6
;
e2e3 h7h5 g2g4 c7c6
;
e2e3 h7h5 g2g4 d7d6
;
e2e3 h7h5 g2g4 e7e6
;
e2e3 h7h5 g2g4 f7f6
;
e2e3 h7h5 g2g4 g7g6
;
e2e3 h7h5 g2g4 a7a5
;
e2e3 h7h5 g2g4 b7b5
;
e2e3 h7h5 g2g4 c7c5
;
e2e3 h7h5 g2g4 d7d5
;
e2e3 h7h5 g2g4 e7e5
;
e2e3 h7h5 g2g4 f7f5
;
e2e3 h7h5 g2g4 g7g5
;
e2e3 h7h5 h2h4 a7a6
;
e2e3 h7h5 h2h4 b7b6
;
e2e3 h7h5 h2h4 c7c6
;
e2e3 h7h5 h2h4 d7d6
;
e2e3 h7h5 h2h4 e7e6
;
e2e3 h7h5 h2h4 f7f6
;
e2e3 h7h5 h2h4 g7g6
;
e2e3 h7h5 h2h4 a7a5
;
e2e3 h7h5 h2h4 b7b5
;
e2e3 h7h5 h2h4 c7c5
;
e2e3 h7h5 h2h4 d7d5
;
e2e3 h7h5 h2h4 e7e5
;
e2e3 h7h5 h2h4 f7f5
;
e2e3 h7h5 h2h4 g7g5
;
f2f3 a7a6 a2a3 b7b6
;
f2f3 a7a6 a2a3 c7c6
;
f2f3 a7a6 a2a3 d7d6
;
f2f3 a7a6 a2a3 e7e6
;
f2f3 a7a6 a2a3 f7f6
;
f2f3 a7a6 a2a3 g7g6
;
f2f3 a7a6 a2a3 h7h6
;
f2f3 a7a6 a2a3 b7b5
;
f2f3 a7a6 a2a3 c7c5
;
f2f3 a7a6 a2a3 d7d5
;
f2f3 a7a6 a2a3 e7e5
;
f2f3 a7a6 a2a3 f7f5
;
f2f3 a7a6 a2a3 g7g5
;
f2f3 a7a6 a2a3 h7h5
;
f2f3 a7a6 b2b3 b7b6
;
f2f3 a7a6 b2b3 c7c6
;
f2f3 a7a6 b2b3 d7d6
;
f2f3 a7a6 b2b3 e7e6
;
f2f3 a7a6 b2b3 f7f6
;
f2f3 a7a6 b2b3 g7g6
;
f2f3 a7a6 b2b3 h7h6
;
f2f3 a7a6 b2b3 b7b5
;
f2f3 a7a6 b2b3 c7c5
;
f2f3 a7a6 b2b3 d7d5
;
f2f3 a7a6 b2b3 e7e5
;
f2f3 a7a6 b2b3 f7f5
;
f2f3 a7a6 b2b3 g7g5
;
f2f3 a7a6 b2b3 h7h5
;
f2f3 a7a6 c2c3 b7b6
;
f2f3 a7a6 c2c3 c7c6
;
f2f3 a7a6 c2c3 d7d6
;
f2f3 a7a6 c2c3 e7e6
;
f2f3 a7a6 c2c3 f7f6
;
f2f3 a7a6 c2c3 g7g6
;
f2f3 a7a6 c2c3 h7h6
;
f2f3 a7a6 c2c3 b7b5
;
f2f3 a7a6 c2c3 c7c5
;
f2f3 a7a6 c2c3 d7d5
;
f2f3 a7a6 c2c3 e7e5
;
f2f3 a7a6 c2c3 f7f5
;
f2f3 a7a6 c2c3 g7g5
;
f2f3 a7a6 c2c3 h7h5
;
f2f3 a7a6 d2d3 b7b6
;
f2f3 a7a6 d2d3 c7c6
;
f2f3 a7a6 d2d3 d7d6
;
f2f3 a7a6 d2d3 e7e6
;
f2f3 a7a6 d2d3 f7f6
;
f2f3 a7a6 d2d3 g7g6
;
f2f3 a7a6 d2d3 h7h6
;
f2f3 a7a6 d2d3 b7b5
;
f2f3 a7a6 d2d3 c7c5
;
f2f3 a7a6 d2d3 d7d5
;
f2f3 a7a6 d2d3 e7e5
;
f2f3 a7a6 d2d3 f7f5
;
f2f3 a7a6 d2d3 g7g5
;
f2f3 a7a6 d2d3 h7h5
;
f2f3 a7a6 e2e3 b7b6
;
f2f3 a7a6 e2e3 c7c6
;
f2f3 a7a6 e2e3 d7d6
;
f2f3 a7a6 e2e3 e7e6
;
f2f3 a7a6 e2e3 f7f6
;
f2f3 a7a6 e2e3 g7g6
;
f2f3 a7a6 e2e3 h7h6
;
f2f3 a7a6 e2e3 b7b5
;
f2f3 a7a6 e2e3 c7c5
;
f2f3 a7a6 e2e3 d7d5
;
f2f3 a7a6 e2e3 e7e5
;
f2f3 a7a6 e2e3 f7f5
;
f2f3 a7a6 e2e3 g7g5
;
f2f3 a7a6 e2e3 h7h5
;
f2f3 a7a6 g2g3 b7b6
;
f2f3 a7a6 g2g3 c7c6
;
f2f3 a7a6 g2g3 d7d6
;
f2f3 a7a6 g2g3 e7e6
;
f2f3 a7a6 g2g3 f7f6
;
f2f3 a7a6 g2g3 g7g6
;
f2f3 a7a6 g2g3 h7h6
;
f2f3 a7a6 g2g3 b7b5
;
f2f3 a7a6 g2g3 c7c5
;
f2f3 a7a6 g2g3 d7d5
;
f2f3 a7a6 g2g3 e7e5
;
f2f3 a7a6 g2g3 f7f5
;
f2f3 a7a6 g2g3 g7g5
;
f2f3 a7a6 g2g3 h7h5
;
f2f3 a7a6 h2h3 b7b6
;
f2f3 a7a6 h2h3 c7c6
;
f2f3 a7a6 h2h3 d7d6
;
f2f3 a7a6 h2h3 e7e6
;
f2f3 a7a6 h2h3 f7f6
;
f2f3 a7a6 h2h3 g7g6
;
f2f3 a7a6 h2h3 h7h6
;
f2f3 a7a6 h2h3 b7b5
;
f2f3 a7a6 h2h3 c7c5
;
f2f3 a7a6 h2h3 d7d5
;
f2f3 a7a6 h2h3 e7e5
;
f2f3 a7a6 h2h3 f7f5
;
f2f3 a7a6 h2h3 g7g5
;
f2f3 a7a6 h2h3 h7h5
;
f2f3 a7a6 a2a4 b7b6
;
f2f3 a7a6 a2a4 c7c6
;
f2f3 a7a6 a2a4 d7d6
;
f2f3 a7a6 a2a4 e7e6
;
f2f3 a7a6 a2a4 f7f6
;
f2f3 a7a6 a2a4 g7g6
;
f2f3 a7a6 a2a4 h7h6
;
f2f3 a7a6 a2a4 b7b5
;
f2f3 a7a6 a2a4 c7c5
;
f2f3 a7a6 a2a4 d7d5
;
f2f3 a7a6 a2a4 e7e5
;
f2f3 a7a6 a2a4 f7f5
;
f2f3 a7a6 a2a4 g7g5
;
f2f3 a7a6 a2a4 h7h5
;
f2f3 a7a6 b2b4 b7b6
;
f2f3 a7a6 b2b4 c7c6
;
f2f3 a7a6 b2b4 d7d6
;
f2f3 a7a6 b2b4 e7e6
;
f2f3 a7a6 b2b4 f7f6
;
f2f3 a7a6 b2b4 g7g6
;
f2f3 a7a6 b2b4 h7h6
;
f2f3 a7a6 b2b4 b7b5
;
f2f3 a7a6 b2b4 c7c5
;
f2f3 a7a6 b2b4 d7d5
;
f2f3 a7a6 b2b4 e7e5
;
f2f3 a7a6 b2b4 f7f5
;
f2f3 a7a6 b2b4 g7g5
;
f2f3 a7a6 b2b4 h7h5
;
f2f3 a7a6 c2c4 b7b6
;
f2f3 a7a6 c2c4 c7c6
;
f2f3 a7a6 c2c4 d7d6
;
f2f3 a7a6 c2c4 e7e6
;
f2f3 a7a6 c2c4 f7f6
;
f2f3 a7a6 c2c4 g7g6
;
f2f3 a7a6 c2c4 h7h6
;
f2f3 a7a6 c2c4 b7b5
;
f2f3 a7a6 c2c4 c7c5
;
f2f3 a7a6 c2c4 d7d5
;
f2f3 a7a6 c2c4 e7e5
;
f2f3 a7a6 c2c4 f7f5
;
f2f3 a7a6 c2c4 g7g5
;
f2f3 a7a6 c2c4 h7h5
;
f2f3 a7a6 d2d4 b7b6
;
f2f3 a7a6 d2d4 c7c6
;
f2f3 a7a6 d2d4 d7d6
;
f2f3 a7a6 d2d4 e7e6
;
f2f3 a7a6 d2d4 f7f6
;
f2f3 a7a6 d2d4 g7g6
;
f2f3 a7a6 d2d4 h7h6
;
f2f3 a7a6 d2d4 b7b5
;
f2f3 a7a6 d2d4 c7c5
;
f2f3 a7a6 d2d4 d7d5
;
f2f3 a7a6 d2d4 e7e5
;
f2f3 a7a6 d2d4 f7f5
;
f2f3 a7a6 d2d4 g7g5
;
f2f3 a7a6 d2d4 h7h5
;
f2f3 a7a6 e2e4 b7b6
;
f2f3 a7a6 e2e4 c7c6
;
f2f3 a7a6 e2e4 d7d6
;
f2f3 a7a6 e2e4 e7e6
;
f2f3 a7a6 e2e4 f7f6
;
f2f3 a7a6 e2e4 g7g6
;
f2f3 a7a6 e2e4 h7h6
;
f2f3 a7a6 e2e4 b7b5
;
f2f3 a7a6 e2e4 c7c5
;
f2f3 a7a6 e2e4 d7d5
;
f2f3 a7a6 e2e4 e7e5
;
f2f3 a7a6 e2e4 f7f5
;
f2f3 a7a6 e2e4 g7g5
;
f2f3 a7a6 e2e4 h7h5
;
f2f3 a7a6 g2g4 b7b6
;
f2f3 a7a6 g2g4 c7c6
;
f2f3 a7a6 g2g4 d7d6
;
f2f3 a7a6 g2g4 e7e6
;
f2f3 a7a6 g2g4 f7f6
;
f2f3 a7a6 g2g4 g7g6
;
f2f3 a7a6 g2g4 h7h6
;
f2f3 a7a6 g2g4 b7b5
;
f2f3 a7a6 g2g4 c7c5
;
f2f3 a7a6 g2g4 d7d5
;
f2f3 a7a6 g2g4 e7e5
;
f2f3 a7a6 g2g4 f7f5
;
f2f3 a7a6 g2g4 g7g5
;
f2f3 a7a6 g2g4 h7h5
;
f2f3 a7a6 h2h4 b7b6
;
f2f3 a7a6 h2h4 c7c6
;
f2f3 a7a6 h2h4 d7d6
;
f2f3 a7a6 h2h4 e7e6
;
f2f3 a7a6 h2h4 f7f6
;
f2f3 a7a6 h2h4 g7g6
;
f2f3 a7a6 h2h4 h7h6
;
f2f3 a7a6 h2h4 b7b5
;
f2f3 a7a6 h2h4 c7c5
;
f2f3 a7a6 h2h4 d7d5
;
f2f3 a7a6 h2h4 e7e5
;
f2f3 a7a6 h2h4 f7f5
;
f2f3 a7a6 h2h4 g7g5
;
f2f3 a7a6 h2h4 h7h5
;
f2f3 b7b6 a2a3 a7a6
;
f2f3 b7b6 a2a3 c7c6
;
f2f3 b7b6 a2a3 d7d6
;
f2f3 b7b6 a2a3 e7e6
;
f2f3 b7b6 a2a3 f7f6
;
f2f3 b7b6 a2a3 g7g6
;
f2f3 b7b6 a2a3 h7h6
;
f2f3 b7b6 a2a3 a7a5
;
f2f3 b7b6 a2a3 c7c5
;
f2f3 b7b6 a2a3 d7d5
;
f2f3 b7b6 a2a3 e7e5
;
f2f3 b7b6 a2a3 f7f5
;
f2f3 b7b6 a2a3 g7g5
;
f2f3 b7b6 a2a3 h7h5
;
f2f3 b7b6 b2b3 a7a6
;
f2f3 b7b6 b2b3 c7c6
;
f2f3 b7b6 b2b3 d7d6
;
f2f3 b7b6 b2b3 e7e6
;
f2f3 b7b6 b2b3 f7f6
;
f2f3 b7b6 b2b3 g7g6
;
f2f3 b7b6 b2b3 h7h6
;
f2f3 b7b6 b2b3 a7a5
;
f2f3 b7b6 b2b3 c7c5
;
f2f3 b7b6 b2b3 d7d5
;
f2f3 b7b6 b2b3 e7e5
;
f2f3 b7b6 b2b3 f7f5
;
f2f3 b7b6 b2b3 g7g5
;
f2f3 b7b6 b2b3 h7h5
;
f2f3 b7b6 c2c3 a7a6
;
f2f3 b7b6 c2c3 c7c6
;
f2f3 b7b6 c2c3 d7d6
;
f2f3 b7b6 c2c3 e7e6
;
f2f3 b7b6 c2c3 f7f6
;
f2f3 b7b6 c2c3 g7g6
;
f2f3 b7b6 c2c3 h7h6
;
f2f3 b7b6 c2c3 a7a5
;
f2f3 b7b6 c2c3 c7c5
;
f2f3 b7b6 c2c3 d7d5
;
f2f3 b7b6 c2c3 e7e5
;
f2f3 b7b6 c2c3 f7f5
;
f2f3 b7b6 c2c3 g7g5
;
f2f3 b7b6 c2c3 h7h5
;
f2f3 b7b6 d2d3 a7a6
;
f2f3 b7b6 d2d3 c7c6
;
f2f3 b7b6 d2d3 d7d6
;
f2f3 b7b6 d2d3 e7e6
;
f2f3 b7b6 d2d3 f7f6
;
f2f3 b7b6 d2d3 g7g6
;
f2f3 b7b6 d2d3 h7h6
;
f2f3 b7b6 d2d3 a7a5
;
f2f3 b7b6 d2d3 c7c5
;
f2f3 b7b6 d2d3 d7d5
;
f2f3 b7b6 d2d3 e7e5
;
f2f3 b7b6 d2d3 f7f5
;
f2f3 b7b6 d2d3 g7g5
;
f2f3 b7b6 d2d3 h7h5
;
f2f3 b7b6 e2e3 a7a6
;
f2f3 b7b6 e2e3 c7c6
;
f2f3 b7b6 e2e3 d7d6
;
f2f3 b7b6 e2e3 e7e6
;
f2f3 b7b6 e2e3 f7f6
;
f2f3 b7b6 e2e3 g7g6
;
f2f3 b7b6 e2e3 h7h6
;
f2f3 b7b6 e2e3 a7a5
;
f2f3 b7b6 e2e3 c7c5
;
f2f3 b7b6 e2e3 d7d5
;
f2f3 b7b6 e2e3 e7e5
;
f2f3 b7b6 e2e3 f7f5
;
f2f3 b7b6 e2e3 g7g5
;
f2f3 b7b6 e2e3 h7h5
;
f2f3 b7b6 g2g3 a7a6
;
f2f3 b7b6 g2g3 c7c6
;
f2f3 b7b6 g2g3 d7d6
;
f2f3 b7b6 g2g3 e7e6
;
f2f3 b7b6 g2g3 f7f6
;
f2f3 b7b6 g2g3 g7g6
;
f2f3 b7b6 g2g3 h7h6
;
f2f3 b7b6 g2g3 a7a5
;
f2f3 b7b6 g2g3 c7c5
;
f2f3 b7b6 g2g3 d7d5
;
f2f3 b7b6 g2g3 e7e5
;
f2f3 b7b6 g2g3 f7f5
;
f2f3 b7b6 g2g3 g7g5
;
f2f3 b7b6 g2g3 h7h5
;
f2f3 b7b6 h2h3 a7a6
;
f2f3 b7b6 h2h3 c7c6
;
f2f3 b7b6 h2h3 d7d6
;
f2f3 b7b6 h2h3 e7e6
;
f2f3 b7b6 h2h3 f7f6
;
f2f3 b7b6 h2h3 g7g6
;
f2f3 b7b6 h2h3 h7h6
;
f2f3 b7b6 h2h3 a7a5
;
f2f3 b7b6 h2h3 c7c5
;
f2f3 b7b6 h2h3 d7d5
;
f2f3 b7b6 h2h3 e7e5
;
f2f3 b7b6 h2h3 f7f5
;
f2f3 b7b6 h2h3 g7g5
;
f2f3 b7b6 h2h3 h7h5
;
f2f3 b7b6 a2a4 a7a6
;
f2f3 b7b6 a2a4 c7c6
;
f2f3 b7b6 a2a4 d7d6
;
f2f3 b7b6 a2a4 e7e6
;
f2f3 b7b6 a2a4 f7f6
;
f2f3 b7b6 a2a4 g7g6
;
f2f3 b7b6 a2a4 h7h6
;
f2f3 b7b6 a2a4 a7a5
;
f2f3 b7b6 a2a4 c7c5
;
f2f3 b7b6 a2a4 d7d5
;
f2f3 b7b6 a2a4 e7e5
;
f2f3 b7b6 a2a4 f7f5
;
f2f3 b7b6 a2a4 g7g5
;
f2f3 b7b6 a2a4 h7h5
;
f2f3 b7b6 b2b4 a7a6
;
f2f3 b7b6 b2b4 c7c6
;
f2f3 b7b6 b2b4 d7d6
;
f2f3 b7b6 b2b4 e7e6
;
f2f3 b7b6 b2b4 f7f6
;
f2f3 b7b6 b2b4 g7g6
;
f2f3 b7b6 b2b4 h7h6
;
f2f3 b7b6 b2b4 a7a5
;
f2f3 b7b6 b2b4 c7c5
;
f2f3 b7b6 b2b4 d7d5
;
f2f3 b7b6 b2b4 e7e5
;
f2f3 b7b6 b2b4 f7f5
;
f2f3 b7b6 b2b4 g7g5
;
f2f3 b7b6 b2b4 h7h5
;
f2f3 b7b6 c2c4 a7a6
;
f2f3 b7b6 c2c4 c7c6
;
f2f3 b7b6 c2c4 d7d6
;
f2f3 b7b6 c2c4 e7e6
;
f2f3 b7b6 c2c4 f7f6
;
f2f3 b7b6 c2c4 g7g6
;
f2f3 b7b6 c2c4 h7h6
;
f2f3 b7b6 c2c4 a7a5
;
f2f3 b7b6 c2c4 c7c5
;
f2f3 b7b6 c2c4 d7d5
;
f2f3 b7b6 c2c4 e7e5
;
f2f3 b7b6 c2c4 f7f5
;
f2f3 b7b6 c2c4 g7g5
;
f2f3 b7b6 c2c4 h7h5
;
f2f3 b7b6 d2d4 a7a6
;
f2f3 b7b6 d2d4 c7c6
;
f2f3 b7b6 d2d4 d7d6
;
f2f3 b7b6 d2d4 e7e6
;
f2f3 b7b6 d2d4 f7f6
;
f2f3 b7b6 d2d4 g7g6
;
f2f3 b7b6 d2d4 h7h6
;
f2f3 b7b6 d2d4 a7a5
;
f2f3 b7b6 d2d4 c7c5
;
f2f3 b7b6 d2d4 d7d5
;
f2f3 b7b6 d2d4 e7e5
;
f2f3 b7b6 d2d4 f7f5
;
f2f3 b7b6 d2d4 g7g5
;
f2f3 b7b6 d2d4 h7h5
;
f2f3 b7b6 e2e4 a7a6
;
f2f3 b7b6 e2e4 c7c6
;
f2f3 b7b6 e2e4 d7d6
;
f2f3 b7b6 e2e4 e7e6
;
f2f3 b7b6 e2e4 f7f6
;
f2f3 b7b6 e2e4 g7g6
;
f2f3 b7b6 e2e4 h7h6
;
f2f3 b7b6 e2e4 a7a5
;
f2f3 b7b6 e2e4 c7c5
;
f2f3 b7b6 e2e4 d7d5
;
f2f3 b7b6 e2e4 e7e5
;
f2f3 b7b6 e2e4 f7f5
;
f2f3 b7b6 e2e4 g7g5
;
f2f3 b7b6 e2e4 h7h5
;
f2f3 b7b6 g2g4 a7a6
;
f2f3 b7b6 g2g4 c7c6
;
f2f3 b7b6 g2g4 d7d6
;
f2f3 b7b6 g2g4 e7e6
;
f2f3 b7b6 g2g4 f7f6
;
f2f3 b7b6 g2g4 g7g6
;
f2f3 b7b6 g2g4 h7h6
;
f2f3 b7b6 g2g4 a7a5
;
f2f3 b7b6 g2g4 c7c5
;
f2f3 b7b6 g2g4 d7d5
;
f2f3 b7b6 g2g4 e7e5
;
f2f3 b7b6 g2g4 f7f5
;
f2f3 b7b6 g2g4 g7g5
;
f2f3 b7b6 g2g4 h7h5
;
f2f3 b7b6 h2h4 a7a6
;
f2f3 b7b6 h2h4 c7c6
;
f2f3 b7b6 h2h4 d7d6
;
f2f3 b7b6 h2h4 e7e6
;
f2f3 b7b6 h2h4 f7f6
;
f2f3 b7b6 h2h4 g7g6
;
f2f3 b7b6 h2h4 h7h6
;
f2f3 b7b6 h2h4 a7a5
;
f2f3 b7b6 h2h4 c7c5
;
f2f3 b7b6 h2h4 d7d5
;
f2f3 b7b6 h2h4 e7e5
;
f2f3 b7b6 h2h4 f7f5
;
f2f3 b7b6 h2h4 g7g5
;
f2f3 b7b6 h2h4 h7h5
;
f2f3 c7c6 a2a3 a7a6
;
f2f3 c7c6 a2a3 b7b6
;
f2f3 c7c6 a2a3 d7d6
;
f2f3 c7c6 a2a3 e7e6
;
f2f3 c7c6 a2a3 f7f6
;
f2f3 c7c6 a2a3 g7g6
;
f2f3 c7c6 a2a3 h7h6
;
f2f3 c7c6 a2a3 a7a5
;
f2f3 c7c6 a2a3 b7b5
;
f2f3 c7c6 a2a3 d7d5
;
f2f3 c7c6 a2a3 e7e5
;
f2f3 c7c6 a2a3 f7f5
;
f2f3 c7c6 a2a3 g7g5
;
f2f3 c7c6 a2a3 h7h5
;
f2f3 c7c6 b2b3 a7a6
;
f2f3 c7c6 b2b3 b7b6
;
f2f3 c7c6 b2b3 d7d6
;
f2f3 c7c6 b2b3 e7e6
;
f2f3 c7c6 b2b3 f7f6
;
f2f3 c7c6 b2b3 g7g6
;
f2f3 c7c6 b2b3 h7h6
;
f2f3 c7c6 b2b3 a7a5
;
f2f3 c7c6 b2b3 b7b5
;
f2f3 c7c6 b2b3 d7d5
;
f2f3 c7c6 b2b3 e7e5
;
f2f3 c7c6 b2b3 f7f5
;
f2f3 c7c6 b2b3 g7g5
;
f2f3 c7c6 b2b3 h7h5
;
f2f3 c7c6 c2c3 a7a6
;
f2f3 c7c6 c2c3 b7b6
;
f2f3 c7c6 c2c3 d7d6
;
f2f3 c7c6 c2c3 e7e6
;
f2f3 c7c6 c2c3 f7f6
;
f2f3 c7c6 c2c3 g7g6
;
f2f3 c7c6 c2c3 h7h6
;
f2f3 c7c6 c2c3 a7a5
;
f2f3 c7c6 c2c3 b7b5
;
f2f3 c7c6 c2c3 d7d5
;
f2f3 c7c6 c2c3 e7e5
;
f2f3 c7c6 c2c3 f7f5
;
f2f3 c7c6 c2c3 g7g5
;
f2f3 c7c6 c2c3 h7h5
;
f2f3 c7c6 d2d3 a7a6
;
f2f3 c7c6 d2d3 b7b6
;
f2f3 c7c6 d2d3 d7d6
;
f2f3 c7c6 d2d3 e7e6
;
f2f3 c7c6 d2d3 f7f6
;
f2f3 c7c6 d2d3 g7g6
;
f2f3 c7c6 d2d3 h7h6
;
f2f3 c7c6 d2d3 a7a5
;
f2f3 c7c6 d2d3 b7b5
;
f2f3 c7c6 d2d3 d7d5
;
f2f3 c7c6 d2d3 e7e5
;
f2f3 c7c6 d2d3 f7f5
;
f2f3 c7c6 d2d3 g7g5
;
f2f3 c7c6 d2d3 h7h5
;
f2f3 c7c6 e2e3 a7a6
;
f2f3 c7c6 e2e3 b7b6
;
f2f3 c7c6 e2e3 d7d6
;
f2f3 c7c6 e2e3 e7e6
;
f2f3 c7c6 e2e3 f7f6
;
f2f3 c7c6 e2e3 g7g6
;
f2f3 c7c6 e2e3 h7h6
;
f2f3 c7c6 e2e3 a7a5
;
f2f3 c7c6 e2e3 b7b5
;
f2f3 c7c6 e2e3 d7d5
;
f2f3 c7c6 e2e3 e7e5
;
f2f3 c7c6 e2e3 f7f5
;
f2f3 c7c6 e2e3 g7g5
;
f2f3 c7c6 e2e3 h7h5
;
f2f3 c7c6 g2g3 a7a6
;
f2f3 c7c6 g2g3 b7b6
;
f2f3 c7c6 g2g3 d7d6
;
f2f3 c7c6 g2g3 e7e6
;
f2f3 c7c6 g2g3 f7f6
;
f2f3 c7c6 g2g3 g7g6
;
f2f3 c7c6 g2g3 h7h6
;
f2f3 c7c6 g2g3 a7a5
;
f2f3 c7c6 g2g3 b7b5
;
f2f3 c7c6 g2g3 d7d5
;
f2f3 c7c6 g2g3 e7e5
;
f2f3 c7c6 g2g3 f7f5
;
f2f3 c7c6 g2g3 g7g5
;
f2f3 c7c6 g2g3 h7h5
;
f2f3 c7c6 h2h3 a7a6
;
f2f3 c7c6 h2h3 b7b6
;
f2f3 c7c6 h2h3 d7d6
;
f2f3 c7c6 h2h3 e7e6
;
f2f3 c7c6 h2h3 f7f6
;
f2f3 c7c6 h2h3 g7g6
;
f2f3 c7c6 h2h3 h7h6
;
f2f3 c7c6 h2h3 a7a5
;
f2f3 c7c6 h2h3 b7b5
;
f2f3 c7c6 h2h3 d7d5
;
f2f3 c7c6 h2h3 e7e5
;
f2f3 c7c6 h2h3 f7f5
;
f2f3 c7c6 h2h3 g7g5
;
f2f3 c7c6 h2h3 h7h5
;
f2f3 c7c6 a2a4 a7a6
;
f2f3 c7c6 a2a4 b7b6
;
f2f3 c7c6 a2a4 d7d6
;
f2f3 c7c6 a2a4 e7e6
;
f2f3 c7c6 a2a4 f7f6
;
f2f3 c7c6 a2a4 g7g6
;
f2f3 c7c6 a2a4 h7h6
;
f2f3 c7c6 a2a4 a7a5
;
f2f3 c7c6 a2a4 b7b5
;
f2f3 c7c6 a2a4 d7d5
;
f2f3 c7c6 a2a4 e7e5
;
f2f3 c7c6 a2a4 f7f5
;
f2f3 c7c6 a2a4 g7g5
;
f2f3 c7c6 a2a4 h7h5
;
f2f3 c7c6 b2b4 a7a6
;
f2f3 c7c6 b2b4 b7b6
;
f2f3 c7c6 b2b4 d7d6
;
f2f3 c7c6 b2b4 e7e6
;
f2f3 c7c6 b2b4 f7f6
;
f2f3 c7c6 b2b4 g7g6
;
f2f3 c7c6 b2b4 h7h6
;
f2f3 c7c6 b2b4 a7a5
;
f2f3 c7c6 b2b4 b7b5
;
f2f3 c7c6 b2b4 d7d5
;
f2f3 c7c6 b2b4 e7e5
;
f2f3 c7c6 b2b4 f7f5
;
f2f3 c7c6 b2b4 g7g5
;
f2f3 c7c6 b2b4 h7h5
;
f2f3 c7c6 c2c4 a7a6
;
f2f3 c7c6 c2c4 b7b6
;
f2f3 c7c6 c2c4 d7d6
;
f2f3 c7c6 c2c4 e7e6
;
f2f3 c7c6 c2c4 f7f6
;
f2f3 c7c6 c2c4 g7g6
;
f2f3 c7c6 c2c4 h7h6
;
f2f3 c7c6 c2c4 a7a5
;
f2f3 c7c6 c2c4 b7b5
;
f2f3 c7c6 c2c4 d7d5
;
f2f3 c7c6 c2c4 e7e5
;
f2f3 c7c6 c2c4 f7f5
;
f2f3 c7c6 c2c4 g7g5
;
f2f3 c7c6 c2c4 h7h5
;
f2f3 c7c6 d2d4 a7a6
;
f2f3 c7c6 d2d4 b7b6
;
f2f3 c7c6 d2d4 d7d6
;
f2f3 c7c6 d2d4 e7e6
;
f2f3 c7c6 d2d4 f7f6
;
f2f3 c7c6 d2d4 g7g6
;
f2f3 c7c6 d2d4 h7h6
;
f2f3 c7c6 d2d4 a7a5
;
f2f3 c7c6 d2d4 b7b5
;
f2f3 c7c6 d2d4 d7d5
;
f2f3 c7c6 d2d4 e7e5
;
f2f3 c7c6 d2d4 f7f5
;
f2f3 c7c6 d2d4 g7g5
;
f2f3 c7c6 d2d4 h7h5
;
f2f3 c7c6 e2e4 a7a6
;
f2f3 c7c6 e2e4 b7b6
;
f2f3 c7c6 e2e4 d7d6
;
f2f3 c7c6 e2e4 e7e6
;
f2f3 c7c6 e2e4 f7f6
;
f2f3 c7c6 e2e4 g7g6
;
f2f3 c7c6 e2e4 h7h6
;
f2f3 c7c6 e2e4 a7a5
;
f2f3 c7c6 e2e4 b7b5
;
f2f3 c7c6 e2e4 d7d5
;
f2f3 c7c6 e2e4 e7e5
;
f2f3 c7c6 e2e4 f7f5
;
f2f3 c7c6 e2e4 g7g5
;
f2f3 c7c6 e2e4 h7h5
;
f2f3 c7c6 g2g4 a7a6
;
f2f3 c7c6 g2g4 b7b6
;
f2f3 c7c6 g2g4 d7d6
;
f2f3 c7c6 g2g4 e7e6
;
f2f3 c7c6 g2g4 f7f6
;
f2f3 c7c6 g2g4 g7g6
;
f2f3 c7c6 g2g4 h7h6
;
f2f3 c7c6 g2g4 a7a5
;
f2f3 c7c6 g2g4 b7b5
;
f2f3 c7c6 g2g4 d7d5
;
f2f3 c7c6 g2g4 e7e5
;
f2f3 c7c6 g2g4 f7f5
;
f2f3 c7c6 g2g4 g7g5
;
f2f3 c7c6 g2g4 h7h5
;
f2f3 c7c6 h2h4 a7a6
;
f2f3 c7c6 h2h4 b7b6
;
f2f3 c7c6 h2h4 d7d6
;
f2f3 c7c6 h2h4 e7e6
;
f2f3 c7c6 h2h4 f7f6
;
f2f3 c7c6 h2h4 g7g6
;
f2f3 c7c6 h2h4 h7h6
;
f2f3 c7c6 h2h4 a7a5
;
f2f3 c7c6 h2h4 b7b5
;
f2f3 c7c6 h2h4 d7d5
;
f2f3 c7c6 h2h4 e7e5
;
f2f3 c7c6 h2h4 f7f5
;
f2f3 c7c6 h2h4 g7g5
;
f2f3 c7c6 h2h4 h7h5
;
f2f3 d7d6 a2a3 a7a6
;
f2f3 d7d6 a2a3 b7b6
;
f2f3 d7d6 a2a3 c7c6
;
f2f3 d7d6 a2a3 e7e6
;
f2f3 d7d6 a2a3 f7f6
;
f2f3 d7d6 a2a3 g7g6
;
f2f3 d7d6 a2a3 h7h6
;
f2f3 d7d6 a2a3 a7a5
;
f2f3 d7d6 a2a3 b7b5
;
f2f3 d7d6 a2a3 c7c5
;
f2f3 d7d6 a2a3 e7e5
;
f2f3 d7d6 a2a3 f7f5
;
f2f3 d7d6 a2a3 g7g5
;
f2f3 d7d6 a2a3 h7h5
;
f2f3 d7d6 b2b3 a7a6
;
f2f3 d7d6 b2b3 b7b6
;
f2f3 d7d6 b2b3 c7c6
;
f2f3 d7d6 b2b3 e7e6
;
f2f3 d7d6 b2b3 f7f6
;
f2f3 d7d6 b2b3 g7g6
;
f2f3 d7d6 b2b3 h7h6
;
f2f3 d7d6 b2b3 a7a5
;
f2f3 d7d6 b2b3 b7b5
;
f2f3 d7d6 b2b3 c7c5
;
f2f3 d7d6 b2b3 e7e5
;
f2f3 d7d6 b2b3 f7f5
;
f2f3 d7d6 b2b3 g7g5
;
f2f3 d7d6 b2b3 h7h5
;
f2f3 d7d6 c2c3 a7a6
;
f2f3 d7d6 c2c3 b7b6
;
f2f3 d7d6 c2c3 c7c6
;
f2f3 d7d6 c2c3 e7e6
;
f2f3 d7d6 c2c3 f7f6
;
f2f3 d7d6 c2c3 g7g6
;
f2f3 d7d6 c2c3 h7h6
;
f2f3 d7d6 c2c3 a7a5
;
f2f3 d7d6 c2c3 b7b5
;
f2f3 d7d6 c2c3 c7c5
;
f2f3 d7d6 c2c3 e7e5
;
f2f3 d7d6 c2c3 f7f5
;
f2f3 d7d6 c2c3 g7g5
;
f2f3 d7d6 c2c3 h7h5
;
f2f3 d7d6 d2d3 a7a6
;
f2f3 d7d6 d2d3 b7b6
;
f2f3 d7d6 d2d3 c7c6
;
f2f3 d7d6 d2d3 e7e6
;
f2f3 d7d6 d2d3 f7f6
;
f2f3 d7d6 d2d3 g7g6
;
f2f3 d7d6 d2d3 h7h6
;
f2f3 d7d6 d2d3 a7a5
;
f2f3 d7d6 d2d3 b7b5
;
f2f3 d7d6 d2d3 c7c5
;
f2f3 d7d6 d2d3 e7e5
;
f2f3 d7d6 d2d3 f7f5
;
f2f3 d7d6 d2d3 g7g5
;
f2f3 d7d6 d2d3 h7h5
;
f2f3 d7d6 e2e3 a7a6
;
f2f3 d7d6 e2e3 b7b6
;
f2f3 d7d6 e2e3 c7c6
;
f2f3 d7d6 e2e3 e7e6
;
f2f3 d7d6 e2e3 f7f6
;
f2f3 d7d6 e2e3 g7g6
;
f2f3 d7d6 e2e3 h7h6
;
f2f3 d7d6 e2e3 a7a5
;
f2f3 d7d6 e2e3 b7b5
;
f2f3 d7d6 e2e3 c7c5
;
f2f3 d7d6 e2e3 e7e5
;
f2f3 d7d6 e2e3 f7f5
;
f2f3 d7d6 e2e3 g7g5
;
f2f3 d7d6 e2e3 h7h5
;
f2f3 d7d6 g2g3 a7a6
;
f2f3 d7d6 g2g3 b7b6
;
f2f3 d7d6 g2g3 c7c6
;
f2f3 d7d6 g2g3 e7e6
;
f2f3 d7d6 g2g3 f7f6
;
f2f3 d7d6 g2g3 g7g6
;
f2f3 d7d6 g2g3 h7h6
;
f2f3 d7d6 g2g3 a7a5
;
f2f3 d7d6 g2g3 b7b5
;
f2f3 d7d6 g2g3 c7c5
;
f2f3 d7d6 g2g3 e7e5
;
f2f3 d7d6 g2g3 f7f5
;
f2f3 d7d6 g2g3 g7g5
;
f2f3 d7d6 g2g3 h7h5
;
f2f3 d7d6 h2h3 a7a6
;
f2f3 d7d6 h2h3 b7b6
;
f2f3 d7d6 h2h3 c7c6
;
f2f3 d7d6 h2h3 e7e6
;
f2f3 d7d6 h2h3 f7f6
;
f2f3 d7d6 h2h3 g7g6
;
f2f3 d7d6 h2h3 h7h6
;
f2f3 d7d6 h2h3 a7a5
;
f2f3 d7d6 h2h3 b7b5
;
f2f3 d7d6 h2h3 c7c5
;
f2f3 d7d6 h2h3 e7e5
;
f2f3 d7d6 h2h3 f7f5
;
f2f3 d7d6 h2h3 g7g5
;
f2f3 d7d6 h2h3 h7h5
;
f2f3 d7d6 a2a4 a7a6
;
f2f3 d7d6 a2a4 b7b6
;
f2f3 d7d6 a2a4 c7c6
;
f2f3 d7d6 a2a4 e7e6
;
f2f3 d7d6 a2a4 f7f6
;
f2f3 d7d6 a2a4 g7g6
;
f2f3 d7d6 a2a4 h7h6
;
f2f3 d7d6 a2a4 a7a5
;
f2f3 d7d6 a2a4 b7b5
;
f2f3 d7d6 a2a4 c7c5
;
f2f3 d7d6 a2a4 e7e5
;
f2f3 d7d6 a2a4 f7f5
;
f2f3 d7d6 a2a4 g7g5
;
f2f3 d7d6 a2a4 h7h5
;
f2f3 d7d6 b2b4 a7a6
;
f2f3 d7d6 b2b4 b7b6
;
f2f3 d7d6 b2b4 c7c6
;
f2f3 d7d6 b2b4 e7e6
;
f2f3 d7d6 b2b4 f7f6
;
f2f3 d7d6 b2b4 g7g6
;
f2f3 d7d6 b2b4 h7h6
;
f2f3 d7d6 b2b4 a7a5
;
f2f3 d7d6 b2b4 b7b5
;
f2f3 d7d6 b2b4 c7c5
;
f2f3 d7d6 b2b4 e7e5
;
f2f3 d7d6 b2b4 f7f5
;
f2f3 d7d6 b2b4 g7g5
;
f2f3 d7d6 b2b4 h7h5
;
f2f3 d7d6 c2c4 a7a6
;
f2f3 d7d6 c2c4 b7b6
;
f2f3 d7d6 c2c4 c7c6
;
f2f3 d7d6 c2c4 e7e6
;
f2f3 d7d6 c2c4 f7f6
;
f2f3 d7d6 c2c4 g7g6
;
f2f3 d7d6 c2c4 h7h6
;
f2f3 d7d6 c2c4 a7a5
;
f2f3 d7d6 c2c4 b7b5
;
f2f3 d7d6 c2c4 c7c5
;
f2f3 d7d6 c2c4 e7e5
;
f2f3 d7d6 c2c4 f7f5
;
f2f3 d7d6 c2c4 g7g5
;
f2f3 d7d6 c2c4 h7h5
;
f2f3 d7d6 d2d4 a7a6
;
f2f3 d7d6 d2d4 b7b6
;
f2f3 d7d6 d2d4 c7c6
;
f2f3 d7d6 d2d4 e7e6
;
f2f3 d7d6 d2d4 f7f6
;
f2f3 d7d6 d2d4 g7g6
;
f2f3 d7d6 d2d4 h7h6
;
f2f3 d7d6 d2d4 a7a5
;
f2f3 d7d6 d2d4 b7b5
;
f2f3 d7d6 d2d4 c7c5
;
f2f3 d7d6 d2d4 e7e5
;
f2f3 d7d6 d2d4 f7f5
;
f2f3 d7d6 d2d4 g7g5
;
f2f3 d7d6 d2d4 h7h5
;
f2f3 d7d6 e2e4 a7a6
;
f2f3 d7d6 e2e4 b7b6
;
f2f3 d7d6 e2e4 c7c6
;
f2f3 d7d6 e2e4 e7e6
;
f2f3 d7d6 e2e4 f7f6
;
f2f3 d7d6 e2e4 g7g6
;
f2f3 d7d6 e2e4 h7h6
;
f2f3 d7d6 e2e4 a7a5
;
f2f3 d7d6 e2e4 b7b5
;
f2f3 d7d6 e2e4 c7c5
;
f2f3 d7d6 e2e4 e7e5
;
f2f3 d7d6 e2e4 f7f5
;
f2f3 d7d6 e2e4 g7g5
;
f2f3 d7d6 e2e4 h7h5
;
f2f3 d7d6 g2g4 a7a6
;
f2f3 d7d6 g2g4 b7b6
;
f2f3 d7d6 g2g4 c7c6
;
f2f3 d7d6 g2g4 e7e6
;
f2f3 d7d6 g2g4 f7f6
;
f2f3 d7d6 g2g4 g7g6
;
f2f3 d7d6 g2g4 h7h6
;
f2f3 d7d6 g2g4 a7a5
;
f2f3 d7d6 g2g4 b7b5
;
f2f3 d7d6 g2g4 c7c5
;
f2f3 d7d6 g2g4 e7e5
;
f2f3 d7d6 g2g4 f7f5
;
f2f3 d7d6 g2g4 g7g5
;
f2f3 d7d6 g2g4 h7h5
;
f2f3 d7d6 h2h4 a7a6
;
f2f3 d7d6 h2h4 b7b6
;
f2f3 d7d6 h2h4 c7c6
;
f2f3 d7d6 h2h4 e7e6
;
f2f3 d7d6 h2h4 f7f6
;
f2f3 d7d6 h2h4 g7g6
;
f2f3 d7d6 h2h4 h7h6
;
f2f3 d7d6 h2h4 a7a5
;
f2f3 d7d6 h2h4 b7b5
;
f2f3 d7d6 h2h4 c7c5
;
f2f3 d7d6 h2h4 e7e5
;
f2f3 d7d6 h2h4 f7f5
;
f2f3 d7d6 h2h4 g7g5
;
f2f3 d7d6 h2h4 h7h5
;
f2f3 e7e6 a2a3 a7a6
;
f2f3 e7e6 a2a3 b7b6
;
f2f3 e7e6 a2a3 c7c6
;
f2f3 e7e6 a2a3 d7d6
;
f2f3 e7e6 a2a3 f7f6
;
f2f3 e7e6 a2a3 g7g6
;
f2f3 e7e6 a2a3 h7h6
;
f2f3 e7e6 a2a3 a7a5
;
f2f3 e7e6 a2a3 b7b5
;
f2f3 e7e6 a2a3 c7c5
;
f2f3 e7e6 a2a3 d7d5
;
f2f3 e7e6 a2a3 f7f5
;
f2f3 e7e6 a2a3 g7g5
;
f2f3 e7e6 a2a3 h7h5
;
f2f3 e7e6 b2b3 a7a6
;
f2f3 e7e6 b2b3 b7b6
;
f2f3 e7e6 b2b3 c7c6
;
f2f3 e7e6 b2b3 d7d6
;
f2f3 e7e6 b2b3 f7f6
;
f2f3 e7e6 b2b3 g7g6
;
f2f3 e7e6 b2b3 h7h6
;
f2f3 e7e6 b2b3 a7a5
;
f2f3 e7e6 b2b3 b7b5
;
f2f3 e7e6 b2b3 c7c5
;
f2f3 e7e6 b2b3 d7d5
;
f2f3 e7e6 b2b3 f7f5
;
f2f3 e7e6 b2b3 g7g5
;
f2f3 e7e6 b2b3 h7h5
;
f2f3 e7e6 c2c3 a7a6
;
f2f3 e7e6 c2c3 b7b6
;
f2f3 e7e6 c2c3 c7c6
;
f2f3 e7e6 c2c3 d7d6
;
f2f3 e7e6 c2c3 f7f6
;
f2f3 e7e6 c2c3 g7g6
;
f2f3 e7e6 c2c3 h7h6
;
f2f3 e7e6 c2c3 a7a5
;
f2f3 e7e6 c2c3 b7b5
;
f2f3 e7e6 c2c3 c7c5
;
f2f3 e7e6 c2c3 d7d5
;
f2f3 e7e6 c2c3 f7f5
;
f2f3 e7e6 c2c3 g7g5
;
f2f3 e7e6 c2c3 h7h5
;
f2f3 e7e6 d2d3 a7a6
;
f2f3 e7e6 d2d3 b7b6
;
f2f3 e7e6 d2d3 c7c6
;
f2f3 e7e6 d2d3 d7d6
;
f2f3 e7e6 d2d3 f7f6
;
f2f3 e7e6 d2d3 g7g6
;
f2f3 e7e6 d2d3 h7h6
;
f2f3 e7e6 d2d3 a7a5
;
f2f3 e7e6 d2d3 b7b5
;
f2f3 e7e6 d2d3 c7c5
;
f2f3 e7e6 d2d3 d7d5
;
f2f3 e7e6 d2d3 f7f5
;
f2f3 e7e6 d2d3 g7g5
;
f2f3 e7e6 d2d3 h7h5
;
f2f3 e7e6 e2e3 a7a6
;
f2f3 e7e6 e2e3 b7b6
;
f2f3 e7e6 e2e3 c7c6
;
f2f3 e7e6 e2e3 d7d6
;
f2f3 e7e6 e2e3 f7f6
;
f2f3 e7e6 e2e3 g7g6
;
f2f3 e7e6 e2e3 h7h6
;
f2f3 e7e6 e2e3 a7a5
;
f2f3 e7e6 e2e3 b7b5
;
f2f3 e7e6 e2e3 c7c5
;
f2f3 e7e6 e2e3 d7d5
;
f2f3 e7e6 e2e3 f7f5
;
f2f3 e7e6 e2e3 g7g5
;
f2f3 e7e6 e2e3 h7h5
;
f2f3 e7e6 g2g3 a7a6
;
f2f3 e7e6 g2g3 b7b6
;
f2f3 e7e6 g2g3 c7c6
;
f2f3 e7e6 g2g3 d7d6
;
f2f3 e7e6 g2g3 f7f6
;
f2f3 e7e6 g2g3 g7g6
;
f2f3 e7e6 g2g3 h7h6
;
f2f3 e7e6 g2g3 a7a5
;
f2f3 e7e6 g2g3 b7b5
;
f2f3 e7e6 g2g3 c7c5
;
f2f3 e7e6 g2g3 d7d5
;
f2f3 e7e6 g2g3 f7f5
;
f2f3 e7e6 g2g3 g7g5
;
f2f3 e7e6 g2g3 h7h5
;
f2f3 e7e6 h2h3 a7a6
;
f2f3 e7e6 h2h3 b7b6
;
f2f3 e7e6 h2h3 c7c6
;
f2f3 e7e6 h2h3 d7d6
;
f2f3 e7e6 h2h3 f7f6
;
f2f3 e7e6 h2h3 g7g6
;
f2f3 e7e6 h2h3 h7h6
;
f2f3 e7e6 h2h3 a7a5
;
f2f3 e7e6 h2h3 b7b5
;
f2f3 e7e6 h2h3 c7c5
;
f2f3 e7e6 h2h3 d7d5
;
f2f3 e7e6 h2h3 f7f5
;
f2f3 e7e6 h2h3 g7g5
;
f2f3 e7e6 h2h3 h7h5
;
f2f3 e7e6 a2a4 a7a6
;
f2f3 e7e6 a2a4 b7b6
;
f2f3 e7e6 a2a4 c7c6
;
f2f3 e7e6 a2a4 d7d6
;
f2f3 e7e6 a2a4 f7f6
;
f2f3 e7e6 a2a4 g7g6
;
f2f3 e7e6 a2a4 h7h6
;
f2f3 e7e6 a2a4 a7a5
;
f2f3 e7e6 a2a4 b7b5
;
f2f3 e7e6 a2a4 c7c5
;
f2f3 e7e6 a2a4 d7d5
;
f2f3 e7e6 a2a4 f7f5
;
f2f3 e7e6 a2a4 g7g5
;
f2f3 e7e6 a2a4 h7h5
;
f2f3 e7e6 b2b4 a7a6
;
f2f3 e7e6 b2b4 b7b6
;
f2f3 e7e6 b2b4 c7c6
;
f2f3 e7e6 b2b4 d7d6
;
f2f3 e7e6 b2b4 f7f6
;
f2f3 e7e6 b2b4 g7g6
;
f2f3 e7e6 b2b4 h7h6
;
f2f3 e7e6 b2b4 a7a5
;
f2f3 e7e6 b2b4 b7b5
;
f2f3 e7e6 b2b4 c7c5
;
f2f3 e7e6 b2b4 d7d5
;
f2f3 e7e6 b2b4 f7f5
;
f2f3 e7e6 b2b4 g7g5
;
f2f3 e7e6 b2b4 h7h5
;
f2f3 e7e6 c2c4 a7a6
;
f2f3 e7e6 c2c4 b7b6
;
f2f3 e7e6 c2c4 c7c6
;
f2f3 e7e6 c2c4 d7d6
;
f2f3 e7e6 c2c4 f7f6
;
f2f3 e7e6 c2c4 g7g6
;
f2f3 e7e6 c2c4 h7h6
;
f2f3 e7e6 c2c4 a7a5
;
f2f3 e7e6 c2c4 b7b5
;
f2f3 e7e6 c2c4 c7c5
;
f2f3 e7e6 c2c4 d7d5
;
f2f3 e7e6 c2c4 f7f5
;
f2f3 e7e6 c2c4 g7g5
;
f2f3 e7e6 c2c4 h7h5
;
f2f3 e7e6 d2d4 a7a6
;
f2f3 e7e6 d2d4 b7b6
;
f2f3 e7e6 d2d4 c7c6
;
f2f3 e7e6 d2d4 d7d6
;
f2f3 e7e6 d2d4 f7f6
;
f2f3 e7e6 d2d4 g7g6
;
f2f3 e7e6 d2d4 h7h6
;
f2f3 e7e6 d2d4 a7a5
;
f2f3 e7e6 d2d4 b7b5
;
f2f3 e7e6 d2d4 c7c5
;
f2f3 e7e6 d2d4 d7d5
;
f2f3 e7e6 d2d4 f7f5
;
f2f3 e7e6 d2d4 g7g5
;
f2f3 e7e6 d2d4 h7h5
;
f2f3 e7e6 e2e4 a7a6
;
f2f3 e7e6 e2e4 b7b6
;
f2f3 e7e6 e2e4 c7c6
;
f2f3 e7e6 e2e4 d7d6
;
f2f3 e7e6 e2e4 f7f6
;
f2f3 e7e6 e2e4 g7g6
;
f2f3 e7e6 e2e4 h7h6
;
f2f3 e7e6 e2e4 a7a5
;
f2f3 e7e6 e2e4 b7b5
;
f2f3 e7e6 e2e4 c7c5
;
f2f3 e7e6 e2e4 d7d5
;
f2f3 e7e6 e2e4 f7f5
;
f2f3 e7e6 e2e4 g7g5
;
f2f3 e7e6 e2e4 h7h5
;
f2f3 e7e6 g2g4 a7a6
;
f2f3 e7e6 g2g4 b7b6
;
f2f3 e7e6 g2g4 c7c6
;
f2f3 e7e6 g2g4 d7d6
;
f2f3 e7e6 g2g4 f7f6
;
f2f3 e7e6 g2g4 g7g6
;
f2f3 e7e6 g2g4 h7h6
;
f2f3 e7e6 g2g4 a7a5
;
f2f3 e7e6 g2g4 b7b5
;
f2f3 e7e6 g2g4 c7c5
;
f2f3 e7e6 g2g4 d7d5
;
f2f3 e7e6 g2g4 f7f5
;
f2f3 e7e6 g2g4 g7g5
;
f2f3 e7e6 g2g4 h7h5
;
f2f3 e7e6 h2h4 a7a6
;
f2f3 e7e6 h2h4 b7b6
;
f2f3 e7e6 h2h4 c7c6
;
f2f3 e7e6 h2h4 d7d6
;
f2f3 e7e6 h2h4 f7f6
;
f2f3 e7e6 h2h4 g7g6
;
f2f3 e7e6 h2h4 h7h6
;
f2f3 e7e6 h2h4 a7a5
;
f2f3 e7e6 h2h4 b7b5
;
f2f3 e7e6 h2h4 c7c5
;
f2f3 e7e6 h2h4 d7d5
;
f2f3 e7e6 h2h4 f7f5
;
f2f3 e7e6 h2h4 g7g5
;
f2f3 e7e6 h2h4 h7h5
;
f2f3 f7f6 a2a3 a7a6
;
f2f3 f7f6 a2a3 b7b6
;
f2f3 f7f6 a2a3 c7c6
;
f2f3 f7f6 a2a3 d7d6
;
f2f3 f7f6 a2a3 e7e6
;
f2f3 f7f6 a2a3 g7g6
;
f2f3 f7f6 a2a3 h7h6
;
f2f3 f7f6 a2a3 a7a5
;
f2f3 f7f6 a2a3 b7b5
;
f2f3 f7f6 a2a3 c7c5
;
f2f3 f7f6 a2a3 d7d5
;
f2f3 f7f6 a2a3 e7e5
;
f2f3 f7f6 a2a3 g7g5
;
f2f3 f7f6 a2a3 h7h5
;
f2f3 f7f6 b2b3 a7a6
;
f2f3 f7f6 b2b3 b7b6
;
f2f3 f7f6 b2b3 c7c6
;
f2f3 f7f6 b2b3 d7d6
;
f2f3 f7f6 b2b3 e7e6
;
f2f3 f7f6 b2b3 g7g6
;
f2f3 f7f6 b2b3 h7h6
;
f2f3 f7f6 b2b3 a7a5
;
f2f3 f7f6 b2b3 b7b5
;
f2f3 f7f6 b2b3 c7c5
;
f2f3 f7f6 b2b3 d7d5
;
f2f3 f7f6 b2b3 e7e5
;
f2f3 f7f6 b2b3 g7g5
;
f2f3 f7f6 b2b3 h7h5
;
f2f3 f7f6 c2c3 a7a6
;
f2f3 f7f6 c2c3 b7b6
;
f2f3 f7f6 c2c3 c7c6
;
f2f3 f7f6 c2c3 d7d6
;
f2f3 f7f6 c2c3 e7e6
;
f2f3 f7f6 c2c3 g7g6
;
f2f3 f7f6 c2c3 h7h6
;
f2f3 f7f6 c2c3 a7a5
;
f2f3 f7f6 c2c3 b7b5
;
f2f3 f7f6 c2c3 c7c5
;
f2f3 f7f6 c2c3 d7d5
;
f2f3 f7f6 c2c3 e7e5
;
f2f3 f7f6 c2c3 g7g5
;
f2f3 f7f6 c2c3 h7h5
;
f2f3 f7f6 d2d3 a7a6
;
f2f3 f7f6 d2d3 b7b6
;
f2f3 f7f6 d2d3 c7c6
;
f2f3 f7f6 d2d3 d7d6
;
f2f3 f7f6 d2d3 e7e6
;
f2f3 f7f6 d2d3 g7g6
;
f2f3 f7f6 d2d3 h7h6
;
f2f3 f7f6 d2d3 a7a5
;
f2f3 f7f6 d2d3 b7b5
;
f2f3 f7f6 d2d3 c7c5
;
f2f3 f7f6 d2d3 d7d5
;
f2f3 f7f6 d2d3 e7e5
;
f2f3 f7f6 d2d3 g7g5
;
f2f3 f7f6 d2d3 h7h5
;
f2f3 f7f6 e2e3 a7a6
;
f2f3 f7f6 e2e3 b7b6
;
f2f3 f7f6 e2e3 c7c6
;
f2f3 f7f6 e2e3 d7d6
;
f2f3 f7f6 e2e3 e7e6
;
f2f3 f7f6 e2e3 g7g6
;
f2f3 f7f6 e2e3 h7h6
;
f2f3 f7f6 e2e3 a7a5
;
f2f3 f7f6 e2e3 b7b5
;
f2f3 f7f6 e2e3 c7c5
;
f2f3 f7f6 e2e3 d7d5
;
f2f3 f7f6 e2e3 e7e5
;
f2f3 f7f6 e2e3 g7g5
;
f2f3 f7f6 e2e3 h7h5
;
f2f3 f7f6 g2g3 a7a6
;
f2f3 f7f6 g2g3 b7b6
;
f2f3 f7f6 g2g3 c7c6
;
f2f3 f7f6 g2g3 d7d6
;
f2f3 f7f6 g2g3 e7e6
;
f2f3 f7f6 g2g3 g7g6
;
f2f3 f7f6 g2g3 h7h6
;
f2f3 f7f6 g2g3 a7a5
;
f2f3 f7f6 g2g3 b7b5
;
f2f3 f7f6 g2g3 c7c5
;
f2f3 f7f6 g2g3 d7d5
;
f2f3 f7f6 g2g3 e7e5
;
f2f3 f7f6 g2g3 g7g5
;
f2f3 f7f6 g2g3 h7h5
;
f2f3 f7f6 h2h3 a7a6
;
f2f3 f7f6 h2h3 b7b6
;
f2f3 f7f6 h2h3 c7c6
;
f2f3 f7f6 h2h3 d7d6
;
f2f3 f7f6 h2h3 e7e6
;
f2f3 f7f6 h2h3 g7g6
;
f2f3 f7f6 h2h3 h7h6
;
f2f3 f7f6 h2h3 a7a5
;
f2f3 f7f6 h2h3 b7b5
;
f2f3 f7f6 h2h3 c7c5
;
f2f3 f7f6 h2h3 d7d5
;
f2f3 f7f6 h2h3 e7e5
;
f2f3 f7f6 h2h3 g7g5
;
f2f3 f7f6 h2h3 h7h5
;
f2f3 f7f6 a2a4 a7a6
;
f2f3 f7f6 a2a4 b7b6
;
f2f3 f7f6 a2a4 c7c6
;
f2f3 f7f6 a2a4 d7d6
;
f2f3 f7f6 a2a4 e7e6
;
f2f3 f7f6 a2a4 g7g6
;
f2f3 f7f6 a2a4 h7h6
;
f2f3 f7f6 a2a4 a7a5
;
f2f3 f7f6 a2a4 b7b5
;
f2f3 f7f6 a2a4 c7c5
;
f2f3 f7f6 a2a4 d7d5
;
f2f3 f7f6 a2a4 e7e5
;
f2f3 f7f6 a2a4 g7g5
;
f2f3 f7f6 a2a4 h7h5
;
f2f3 f7f6 b2b4 a7a6
;
f2f3 f7f6 b2b4 b7b6
;
f2f3 f7f6 b2b4 c7c6
;
f2f3 f7f6 b2b4 d7d6
;
f2f3 f7f6 b2b4 e7e6
;
f2f3 f7f6 b2b4 g7g6
;
f2f3 f7f6 b2b4 h7h6
;
f2f3 f7f6 b2b4 a7a5
;
f2f3 f7f6 b2b4 b7b5
;
f2f3 f7f6 b2b4 c7c5
;
f2f3 f7f6 b2b4 d7d5
;
f2f3 f7f6 b2b4 e7e5
;
f2f3 f7f6 b2b4 g7g5
;
f2f3 f7f6 b2b4 h7h5
;
f2f3 f7f6 c2c4 a7a6
;
f2f3 f7f6 c2c4 b7b6
;
f2f3 f7f6 c2c4 c7c6
;
f2f3 f7f6 c2c4 d7d6
;
f2f3 f7f6 c2c4 e7e6
;
f2f3 f7f6 c2c4 g7g6
;
f2f3 f7f6 c2c4 h7h6
;
f2f3 f7f6 c2c4 a7a5
;
f2f3 f7f6 c2c4 b7b5
;
f2f3 f7f6 c2c4 c7c5
;
f2f3 f7f6 c2c4 d7d5
;
f2f3 f7f6 c2c4 e7e5
;
f2f3 f7f6 c2c4 g7g5
;
f2f3 f7f6 c2c4 h7h5
;
f2f3 f7f6 d2d4 a7a6
;
f2f3 f7f6 d2d4 b7b6
;
f2f3 f7f6 d2d4 c7c6
;
f2f3 f7f6 d2d4 d7d6
;
f2f3 f7f6 d2d4 e7e6
;
f2f3 f7f6 d2d4 g7g6
;
f2f3 f7f6 d2d4 h7h6
;
f2f3 f7f6 d2d4 a7a5
;
f2f3 f7f6 d2d4 b7b5
;
f2f3 f7f6 d2d4 c7c5
;
f2f3 f7f6 d2d4 d7d5
;
f2f3 f7f6 d2d4 e7e5
;
f2f3 f7f6 d2d4 g7g5
;
f2f3 f7f6 d2d4 h7h5
;
f2f3 f7f6 e2e4 a7a6
;
f2f3 f7f6 e2e4 b7b6
;
f2f3 f7f6 e2e4 c7c6
;
f2f3 f7f6 e2e4 d7d6
;
f2f3 f7f6 e2e4 e7e6
;
f2f3 f7f6 e2e4 g7g6
;
f2f3 f7f6 e2e4 h7h6
;
f2f3 f7f6 e2e4 a7a5
;
f2f3 f7f6 e2e4 b7b5
;
f2f3 f7f6 e2e4 c7c5
;
f2f3 f7f6 e2e4 d7d5
;
f2f3 f7f6 e2e4 e7e5
;
f2f3 f7f6 e2e4 g7g5
;
f2f3 f7f6 e2e4 h7h5
;
f2f3 f7f6 g2g4 a7a6
;
f2f3 f7f6 g2g4 b7b6
;
f2f3 f7f6 g2g4 c7c6
;
f2f3 f7f6 g2g4 d7d6
;
f2f3 f7f6 g2g4 e7e6
;
f2f3 f7f6 g2g4 g7g6
;
f2f3 f7f6 g2g4 h7h6
;
f2f3 f7f6 g2g4 a7a5
;
f2f3 f7f6 g2g4 b7b5
;
f2f3 f7f6 g2g4 c7c5
;
f2f3 f7f6 g2g4 d7d5
;
f2f3 f7f6 g2g4 e7e5
;
f2f3 f7f6 g2g4 g7g5
;
f2f3 f7f6 g2g4 h7h5
;
f2f3 f7f6 h2h4 a7a6
;
f2f3 f7f6 h2h4 b7b6
;
f2f3 f7f6 h2h4 c7c6
;
f2f3 f7f6 h2h4 d7d6
;
f2f3 f7f6 h2h4 e7e6
;
f2f3 f7f6 h2h4 g7g6
;
f2f3 f7f6 h2h4 h7h6
;
f2f3 f7f6 h2h4 a7a5
;
f2f3 f7f6 h2h4 b7b5
;
f2f3 f7f6 h2h4 c7c5
;
f2f3 f7f6 h2h4 d7d5
;
f2f3 f7f6 h2h4 e7e5
;
f2f3 f7f6 h2h4 g7g5
;
f2f3 f7f6 h2h4 h7h5
;
f2f3 g7g6 a2a3 a7a6
;
f2f3 g7g6 a2a3 b7b6
;
f2f3 g7g6 a2a3 c7c6
;
f2f3 g7g6 a2a3 d7d6
;
f2f3 g7g6 a2a3 e7e6
;
f2f3 g7g6 a2a3 f7f6
;
f2f3 g7g6 a2a3 h7h6
;
f2f3 g7g6 a2a3 a7a5
;
f2f3 g7g6 a2a3 b7b5
;
f2f3 g7g6 a2a3 c7c5
;
f2f3 g7g6 a2a3 d7d5
;
f2f3 g7g6 a2a3 e7e5
;
f2f3 g7g6 a2a3 f7f5
;
f2f3 g7g6 a2a3 h7h5
;
f2f3 g7g6 b2b3 a7a6
;
f2f3 g7g6 b2b3 b7b6
;
f2f3 g7g6 b2b3 c7c6
;
f2f3 g7g6 b2b3 d7d6
;
f2f3 g7g6 b2b3 e7e6
;
f2f3 g7g6 b2b3 f7f6
;
f2f3 g7g6 b2b3 h7h6
;
f2f3 g7g6 b2b3 a7a5
;
f2f3 g7g6 b2b3 b7b5
;
f2f3 g7g6 b2b3 c7c5
;
f2f3 g7g6 b2b3 d7d5
;
f2f3 g7g6 b2b3 e7e5
;
f2f3 g7g6 b2b3 f7f5
;
f2f3 g7g6 b2b3 h7h5
;
f2f3 g7g6 c2c3 a7a6
;
f2f3 g7g6 c2c3 b7b6
;
f2f3 g7g6 c2c3 c7c6
;
f2f3 g7g6 c2c3 d7d6
;
f2f3 g7g6 c2c3 e7e6
;
f2f3 g7g6 c2c3 f7f6
;
f2f3 g7g6 c2c3 h7h6
;
f2f3 g7g6 c2c3 a7a5
;
f2f3 g7g6 c2c3 b7b5
;
f2f3 g7g6 c2c3 c7c5
;
f2f3 g7g6 c2c3 d7d5
;
f2f3 g7g6 c2c3 e7e5
;
f2f3 g7g6 c2c3 f7f5
;
f2f3 g7g6 c2c3 h7h5
;
f2f3 g7g6 d2d3 a7a6
;
f2f3 g7g6 d2d3 b7b6
;
f2f3 g7g6 d2d3 c7c6
;
f2f3 g7g6 d2d3 d7d6
;
f2f3 g7g6 d2d3 e7e6
;
f2f3 g7g6 d2d3 f7f6
;
f2f3 g7g6 d2d3 h7h6
;
f2f3 g7g6 d2d3 a7a5
;
f2f3 g7g6 d2d3 b7b5
;
f2f3 g7g6 d2d3 c7c5
;
f2f3 g7g6 d2d3 d7d5
;
f2f3 g7g6 d2d3 e7e5
;
f2f3 g7g6 d2d3 f7f5
;
f2f3 g7g6 d2d3 h7h5
;
f2f3 g7g6 e2e3 a7a6
;
f2f3 g7g6 e2e3 b7b6
;
f2f3 g7g6 e2e3 c7c6
;
f2f3 g7g6 e2e3 d7d6
;
f2f3 g7g6 e2e3 e7e6
;
f2f3 g7g6 e2e3 f7f6
;
f2f3 g7g6 e2e3 h7h6
;
f2f3 g7g6 e2e3 a7a5
;
f2f3 g7g6 e2e3 b7b5
;
f2f3 g7g6 e2e3 c7c5
;
f2f3 g7g6 e2e3 d7d5
;
f2f3 g7g6 e2e3 e7e5
;
f2f3 g7g6 e2e3 f7f5
;
f2f3 g7g6 e2e3 h7h5
;
f2f3 g7g6 g2g3 a7a6
;
f2f3 g7g6 g2g3 b7b6
;
f2f3 g7g6 g2g3 c7c6
;
f2f3 g7g6 g2g3 d7d6
;
f2f3 g7g6 g2g3 e7e6
;
f2f3 g7g6 g2g3 f7f6
;
f2f3 g7g6 g2g3 h7h6
;
f2f3 g7g6 g2g3 a7a5
;
f2f3 g7g6 g2g3 b7b5
;
f2f3 g7g6 g2g3 c7c5
;
f2f3 g7g6 g2g3 d7d5
;
f2f3 g7g6 g2g3 e7e5
;
f2f3 g7g6 g2g3 f7f5
;
f2f3 g7g6 g2g3 h7h5
;
f2f3 g7g6 h2h3 a7a6
;
f2f3 g7g6 h2h3 b7b6
;
f2f3 g7g6 h2h3 c7c6
;
f2f3 g7g6 h2h3 d7d6
;
f2f3 g7g6 h2h3 e7e6
;
f2f3 g7g6 h2h3 f7f6
;
f2f3 g7g6 h2h3 h7h6
;
f2f3 g7g6 h2h3 a7a5
;
f2f3 g7g6 h2h3 b7b5
;
f2f3 g7g6 h2h3 c7c5
;
f2f3 g7g6 h2h3 d7d5
;
f2f3 g7g6 h2h3 e7e5
;
f2f3 g7g6 h2h3 f7f5
;
f2f3 g7g6 h2h3 h7h5
;
f2f3 g7g6 a2a4 a7a6
;
f2f3 g7g6 a2a4 b7b6
;
f2f3 g7g6 a2a4 c7c6
;
f2f3 g7g6 a2a4 d7d6
;
f2f3 g7g6 a2a4 e7e6
;
f2f3 g7g6 a2a4 f7f6
;
f2f3 g7g6 a2a4 h7h6
;
f2f3 g7g6 a2a4 a7a5
;
f2f3 g7g6 a2a4 b7b5
;
f2f3 g7g6 a2a4 c7c5
;
f2f3 g7g6 a2a4 d7d5
;
f2f3 g7g6 a2a4 e7e5
;
f2f3 g7g6 a2a4 f7f5
;
f2f3 g7g6 a2a4 h7h5
;
f2f3 g7g6 b2b4 a7a6
;
f2f3 g7g6 b2b4 b7b6
;
f2f3 g7g6 b2b4 c7c6
;
f2f3 g7g6 b2b4 d7d6
;
f2f3 g7g6 b2b4 e7e6
;
f2f3 g7g6 b2b4 f7f6
;
f2f3 g7g6 b2b4 h7h6
;
f2f3 g7g6 b2b4 a7a5
;
f2f3 g7g6 b2b4 b7b5
;
f2f3 g7g6 b2b4 c7c5
;
f2f3 g7g6 b2b4 d7d5
;
f2f3 g7g6 b2b4 e7e5
;
f2f3 g7g6 b2b4 f7f5
;
f2f3 g7g6 b2b4 h7h5
;
f2f3 g7g6 c2c4 a7a6
;
f2f3 g7g6 c2c4 b7b6
;
f2f3 g7g6 c2c4 c7c6
;
f2f3 g7g6 c2c4 d7d6
;
f2f3 g7g6 c2c4 e7e6
;
f2f3 g7g6 c2c4 f7f6
;
f2f3 g7g6 c2c4 h7h6
;
f2f3 g7g6 c2c4 a7a5
;
f2f3 g7g6 c2c4 b7b5
;
f2f3 g7g6 c2c4 c7c5
;
f2f3 g7g6 c2c4 d7d5
;
f2f3 g7g6 c2c4 e7e5
;
f2f3 g7g6 c2c4 f7f5
;
f2f3 g7g6 c2c4 h7h5
;
f2f3 g7g6 d2d4 a7a6
;
f2f3 g7g6 d2d4 b7b6
;
f2f3 g7g6 d2d4 c7c6
;
f2f3 g7g6 d2d4 d7d6
;
f2f3 g7g6 d2d4 e7e6
;
f2f3 g7g6 d2d4 f7f6
;
f2f3 g7g6 d2d4 h7h6
;
f2f3 g7g6 d2d4 a7a5
;
f2f3 g7g6 d2d4 b7b5
;
f2f3 g7g6 d2d4 c7c5
;
f2f3 g7g6 d2d4 d7d5
;
f2f3 g7g6 d2d4 e7e5
;
f2f3 g7g6 d2d4 f7f5
;
f2f3 g7g6 d2d4 h7h5
;
f2f3 g7g6 e2e4 a7a6
;
f2f3 g7g6 e2e4 b7b6
;
f2f3 g7g6 e2e4 c7c6
;
f2f3 g7g6 e2e4 d7d6
;
f2f3 g7g6 e2e4 e7e6
;
f2f3 g7g6 e2e4 f7f6
;
f2f3 g7g6 e2e4 h7h6
;
f2f3 g7g6 e2e4 a7a5
;
f2f3 g7g6 e2e4 b7b5
;
f2f3 g7g6 e2e4 c7c5
;
f2f3 g7g6 e2e4 d7d5
;
f2f3 g7g6 e2e4 e7e5
;
f2f3 g7g6 e2e4 f7f5
;
f2f3 g7g6 e2e4 h7h5
;
f2f3 g7g6 g2g4 a7a6
;
f2f3 g7g6 g2g4 b7b6
;
f2f3 g7g6 g2g4 c7c6
;
f2f3 g7g6 g2g4 d7d6
;
f2f3 g7g6 g2g4 e7e6
;
f2f3 g7g6 g2g4 f7f6
;
f2f3 g7g6 g2g4 h7h6
;
f2f3 g7g6 g2g4 a7a5
;
f2f3 g7g6 g2g4 b7b5
;
f2f3 g7g6 g2g4 c7c5
;
f2f3 g7g6 g2g4 d7d5
;
f2f3 g7g6 g2g4 e7e5
;
f2f3 g7g6 g2g4 f7f5
;
f2f3 g7g6 g2g4 h7h5
;
f2f3 g7g6 h2h4 a7a6
;
f2f3 g7g6 h2h4 b7b6
;
f2f3 g7g6 h2h4 c7c6
;
f2f3 g7g6 h2h4 d7d6
;
f2f3 g7g6 h2h4 e7e6
;
f2f3 g7g6 h2h4 f7f6
;
f2f3 g7g6 h2h4 h7h6
;
f2f3 g7g6 h2h4 a7a5
;
f2f3 g7g6 h2h4 b7b5
;
f2f3 g7g6 h2h4 c7c5
;
f2f3 g7g6 h2h4 d7d5
;
f2f3 g7g6 h2h4 e7e5
;
f2f3 g7g6 h2h4 f7f5
;
f2f3 g7g6 h2h4 h7h5
;
f2f3 h7h6 a2a3 a7a6
;
f2f3 h7h6 a2a3 b7b6
;
f2f3 h7h6 a2a3 c7c6
;
f2f3 h7h6 a2a3 d7d6
;
f2f3 h7h6 a2a3 e7e6
;
f2f3 h7h6 a2a3 f7f6
;
f2f3 h7h6 a2a3 g7g6
;
f2f3 h7h6 a2a3 a7a5
;
f2f3 h7h6 a2a3 b7b5
;
f2f3 h7h6 a2a3 c7c5
;
f2f3 h7h6 a2a3 d7d5
;
f2f3 h7h6 a2a3 e7e5
;
f2f3 h7h6 a2a3 f7f5
;
f2f3 h7h6 a2a3 g7g5
;
f2f3 h7h6 b2b3 a7a6
;
f2f3 h7h6 b2b3 b7b6
;
f2f3 h7h6 b2b3 c7c6
;
f2f3 h7h6 b2b3 d7d6
;
f2f3 h7h6 b2b3 e7e6
;
f2f3 h7h6 b2b3 f7f6
;
f2f3 h7h6 b2b3 g7g6
;
f2f3 h7h6 b2b3 a7a5
;
f2f3 h7h6 b2b3 b7b5
;
f2f3 h7h6 b2b3 c7c5
;
f2f3 h7h6 b2b3 d7d5
;
f2f3 h7h6 b2b3 e7e5
;
f2f3 h7h6 b2b3 f7f5
;
f2f3 h7h6 b2b3 g7g5
;
f2f3 h7h6 c2c3 a7a6
;
f2f3 h7h6 c2c3 b7b6
;
f2f3 h7h6 c2c3 c7c6
;
f2f3 h7h6 c2c3 d7d6
;
f2f3 h7h6 c2c3 e7e6
;
f2f3 h7h6 c2c3 f7f6
;
f2f3 h7h6 c2c3 g7g6
;
f2f3 h7h6 c2c3 a7a5
;
f2f3 h7h6 c2c3 b7b5
;
f2f3 h7h6 c2c3 c7c5
;
f2f3 h7h6 c2c3 d7d5
;
f2f3 h7h6 c2c3 e7e5
;
f2f3 h7h6 c2c3 f7f5
;
f2f3 h7h6 c2c3 g7g5
;
f2f3 h7h6 d2d3 a7a6
;
f2f3 h7h6 d2d3 b7b6
;
f2f3 h7h6 d2d3 c7c6
;
f2f3 h7h6 d2d3 d7d6
;
f2f3 h7h6 d2d3 e7e6
;
f2f3 h7h6 d2d3 f7f6
;
f2f3 h7h6 d2d3 g7g6
;
f2f3 h7h6 d2d3 a7a5
;
f2f3 h7h6 d2d3 b7b5
;
f2f3 h7h6 d2d3 c7c5
;
f2f3 h7h6 d2d3 d7d5
;
f2f3 h7h6 d2d3 e7e5
;
f2f3 h7h6 d2d3 f7f5
;
f2f3 h7h6 d2d3 g7g5
;
f2f3 h7h6 e2e3 a7a6
;
f2f3 h7h6 e2e3 b7b6
;
f2f3 h7h6 e2e3 c7c6
;
f2f3 h7h6 e2e3 d7d6
;
f2f3 h7h6 e2e3 e7e6
;
f2f3 h7h6 e2e3 f7f6
;
f2f3 h7h6 e2e3 g7g6
;
f2f3 h7h6 e2e3 a7a5
;
f2f3 h7h6 e2e3 b7b5
;
f2f3 h7h6 e2e3 c7c5
;
f2f3 h7h6 e2e3 d7d5
;
f2f3 h7h6 e2e3 e7e5
;
f2f3 h7h6 e2e3 f7f5
;
f2f3 h7h6 e2e3 g7g5
;
f2f3 h7h6 g2g3 a7a6
;
f2f3 h7h6 g2g3 b7b6
;
f2f3 h7h6 g2g3 c7c6
;
f2f3 h7h6 g2g3 d7d6
;
f2f3 h7h6 g2g3 e7e6
;
f2f3 h7h6 g2g3 f7f6
;
f2f3 h7h6 g2g3 g7g6
;
f2f3 h7h6 g2g3 a7a5
;
f2f3 h7h6 g2g3 b7b5
;
f2f3 h7h6 g2g3 c7c5
;
f2f3 h7h6 g2g3 d7d5
;
f2f3 h7h6 g2g3 e7e5
;
f2f3 h7h6 g2g3 f7f5
;
f2f3 h7h6 g2g3 g7g5
;
f2f3 h7h6 h2h3 a7a6
;
f2f3 h7h6 h2h3 b7b6
;
f2f3 h7h6 h2h3 c7c6
;
f2f3 h7h6 h2h3 d7d6
;
f2f3 h7h6 h2h3 e7e6
;
f2f3 h7h6 h2h3 f7f6
;
f2f3 h7h6 h2h3 g7g6
;
f2f3 h7h6 h2h3 a7a5
;
f2f3 h7h6 h2h3 b7b5
;
f2f3 h7h6 h2h3 c7c5
;
f2f3 h7h6 h2h3 d7d5
;
f2f3 h7h6 h2h3 e7e5
;
f2f3 h7h6 h2h3 f7f5
;
f2f3 h7h6 h2h3 g7g5
;
f2f3 h7h6 a2a4 a7a6
;
f2f3 h7h6 a2a4 b7b6
;
f2f3 h7h6 a2a4 c7c6
;
f2f3 h7h6 a2a4 d7d6
;
f2f3 h7h6 a2a4 e7e6
;
f2f3 h7h6 a2a4 f7f6
;
f2f3 h7h6 a2a4 g7g6
;
f2f3 h7h6 a2a4 a7a5
;
f2f3 h7h6 a2a4 b7b5
;
f2f3 h7h6 a2a4 c7c5
;
f2f3 h7h6 a2a4 d7d5
;
f2f3 h7h6 a2a4 e7e5
;
f2f3 h7h6 a2a4 f7f5
;
f2f3 h7h6 a2a4 g7g5
;
f2f3 h7h6 b2b4 a7a6
;
f2f3 h7h6 b2b4 b7b6
;
f2f3 h7h6 b2b4 c7c6
;
f2f3 h7h6 b2b4 d7d6
;
f2f3 h7h6 b2b4 e7e6
;
f2f3 h7h6 b2b4 f7f6
;
f2f3 h7h6 b2b4 g7g6
;
f2f3 h7h6 b2b4 a7a5
;
f2f3 h7h6 b2b4 b7b5
;
f2f3 h7h6 b2b4 c7c5
;
f2f3 h7h6 b2b4 d7d5
;
f2f3 h7h6 b2b4 e7e5
;
f2f3 h7h6 b2b4 f7f5
;
f2f3 h7h6 b2b4 g7g5
;
f2f3 h7h6 c2c4 a7a6
;
f2f3 h7h6 c2c4 b7b6
;
f2f3 h7h6 c2c4 c7c6
;
f2f3 h7h6 c2c4 d7d6
;
f2f3 h7h6 c2c4 e7e6
;
f2f3 h7h6 c2c4 f7f6
;
f2f3 h7h6 c2c4 g7g6
;
f2f3 h7h6 c2c4 a7a5
;
f2f3 h7h6 c2c4 b7b5
;
f2f3 h7h6 c2c4 c7c5
;
f2f3 h7h6 c2c4 d7d5
;
f2f3 h7h6 c2c4 e7e5
;
f2f3 h7h6 c2c4 f7f5
;
f2f3 h7h6 c2c4 g7g5
;
f2f3 h7h6 d2d4 a7a6
;
f2f3 h7h6 d2d4 b7b6
;
f2f3 h7h6 d2d4 c7c6
;
f2f3 h7h6 d2d4 d7d6
;
f2f3 h7h6 d2d4 e7e6
;
f2f3 h7h6 d2d4 f7f6
;
f2f3 h7h6 d2d4 g7g6
;
f2f3 h7h6 d2d4 a7a5
;
f2f3 h7h6 d2d4 b7b5
;
f2f3 h7h6 d2d4 c7c5
;
f2f3 h7h6 d2d4 d7d5
;
f2f3 h7h6 d2d4 e7e5
;
f2f3 h7h6 d2d4 f7f5
;
f2f3 h7h6 d2d4 g7g5
;
f2f3 h7h6 e2e4 a7a6
;
f2f3 h7h6 e2e4 b7b6
;
f2f3 h7h6 e2e4 c7c6
;
f2f3 h7h6 e2e4 d7d6
;
f2f3 h7h6 e2e4 e7e6
;
f2f3 h7h6 e2e4 f7f6
;
f2f3 h7h6 e2e4 g7g6
;
f2f3 h7h6 e2e4 a7a5
;
f2f3 h7h6 e2e4 b7b5
;
f2f3 h7h6 e2e4 c7c5
;
f2f3 h7h6 e2e4 d7d5
;
f2f3 h7h6 e2e4 e7e5
;
f2f3 h7h6 e2e4 f7f5
;
f2f3 h7h6 e2e4 g7g5
;
f2f3 h7h6 g2g4 a7a6
;
f2f3 h7h6 g2g4 b7b6
;
f2f3 h7h6 g2g4 c7c6
;
f2f3 h7h6 g2g4 d7d6
;
f2f3 h7h6 g2g4 e7e6
;
f2f3 h7h6 g2g4 f7f6
;
f2f3 h7h6 g2g4 g7g6
;
f2f3 h7h6 g2g4 a7a5
;
f2f3 h7h6 g2g4 b7b5
;
f2f3 h7h6 g2g4 c7c5
;
f2f3 h7h6 g2g4 d7d5
;
f2f3 h7h6 g2g4 e7e5
;
f2f3 h7h6 g2g4 f7f5
;
f2f3 h7h6 g2g4 g7g5
;
f2f3 h7h6 h2h4 a7a6
;
f2f3 h7h6 h2h4 b7b6
;
f2f3 h7h6 h2h4 c7c6
;
f2f3 h7h6 h2h4 d7d6
;
f2f3 h7h6 h2h4 e7e6
;
f2f3 h7h6 h2h4 f7f6
;
f2f3 h7h6 h2h4 g7g6
;
f2f3 h7h6 h2h4 a7a5
;
f2f3 h7h6 h2h4 b7b5
;
f2f3 h7h6 h2h4 c7c5
;
f2f3 h7h6 h2h4 d7d5
;
f2f3 h7h6 h2h4 e7e5
;
f2f3 h7h6 h2h4 f7f5
;
f2f3 h7h6 h2h4 g7g5
;
f2f3 a7a5 a2a3 b7b6
;
f2f3 a7a5 a2a3 c7c6
;
f2f3 a7a5 a2a3 d7d6
;
f2f3 a7a5 a2a3 e7e6
;
f2f3 a7a5 a2a3 f7f6
;
f2f3 a7a5 a2a3 g7g6
;
f2f3 a7a5 a2a3 h7h6
;
f2f3 a7a5 a2a3 b7b5
;
f2f3 a7a5 a2a3 c7c5
;
f2f3 a7a5 a2a3 d7d5
;
f2f3 a7a5 a2a3 e7e5
;
f2f3 a7a5 a2a3 f7f5
;
f2f3 a7a5 a2a3 g7g5
;
f2f3 a7a5 a2a3 h7h5
;
f2f3 a7a5 b2b3 b7b6
;
f2f3 a7a5 b2b3 c7c6
;
f2f3 a7a5 b2b3 d7d6
;
f2f3 a7a5 b2b3 e7e6
;
f2f3 a7a5 b2b3 f7f6
;
f2f3 a7a5 b2b3 g7g6
;
f2f3 a7a5 b2b3 h7h6
;
f2f3 a7a5 b2b3 b7b5
;
f2f3 a7a5 b2b3 c7c5
;
f2f3 a7a5 b2b3 d7d5
;
f2f3 a7a5 b2b3 e7e5
;
f2f3 a7a5 b2b3 f7f5
;
f2f3 a7a5 b2b3 g7g5
;
f2f3 a7a5 b2b3 h7h5
;
f2f3 a7a5 c2c3 b7b6
;
f2f3 a7a5 c2c3 c7c6
;
f2f3 a7a5 c2c3 d7d6
;
f2f3 a7a5 c2c3 e7e6
;
f2f3 a7a5 c2c3 f7f6
;
f2f3 a7a5 c2c3 g7g6
;
f2f3 a7a5 c2c3 h7h6
;
f2f3 a7a5 c2c3 b7b5
;
f2f3 a7a5 c2c3 c7c5
;
f2f3 a7a5 c2c3 d7d5
;
f2f3 a7a5 c2c3 e7e5
;
f2f3 a7a5 c2c3 f7f5
;
f2f3 a7a5 c2c3 g7g5
;
f2f3 a7a5 c2c3 h7h5
;
f2f3 a7a5 d2d3 b7b6
;
f2f3 a7a5 d2d3 c7c6
;
f2f3 a7a5 d2d3 d7d6
;
f2f3 a7a5 d2d3 e7e6
;
f2f3 a7a5 d2d3 f7f6
;
f2f3 a7a5 d2d3 g7g6
;
f2f3 a7a5 d2d3 h7h6
;
f2f3 a7a5 d2d3 b7b5
;
f2f3 a7a5 d2d3 c7c5
;
f2f3 a7a5 d2d3 d7d5
;
f2f3 a7a5 d2d3 e7e5
;
f2f3 a7a5 d2d3 f7f5
;
f2f3 a7a5 d2d3 g7g5
;
f2f3 a7a5 d2d3 h7h5
;
f2f3 a7a5 e2e3 b7b6
;
f2f3 a7a5 e2e3 c7c6
;
f2f3 a7a5 e2e3 d7d6
;
f2f3 a7a5 e2e3 e7e6
;
f2f3 a7a5 e2e3 f7f6
;
f2f3 a7a5 e2e3 g7g6
;
f2f3 a7a5 e2e3 h7h6
;
f2f3 a7a5 e2e3 b7b5
;
f2f3 a7a5 e2e3 c7c5
;
f2f3 a7a5 e2e3 d7d5
;
f2f3 a7a5 e2e3 e7e5
;
f2f3 a7a5 e2e3 f7f5
;
f2f3 a7a5 e2e3 g7g5
;
f2f3 a7a5 e2e3 h7h5
;
f2f3 a7a5 g2g3 b7b6
;
f2f3 a7a5 g2g3 c7c6
;
f2f3 a7a5 g2g3 d7d6
;
f2f3 a7a5 g2g3 e7e6
;
f2f3 a7a5 g2g3 f7f6
;
f2f3 a7a5 g2g3 g7g6
;
f2f3 a7a5 g2g3 h7h6
;
f2f3 a7a5 g2g3 b7b5
;
f2f3 a7a5 g2g3 c7c5
;
f2f3 a7a5 g2g3 d7d5
;
f2f3 a7a5 g2g3 e7e5
;
f2f3 a7a5 g2g3 f7f5
;
f2f3 a7a5 g2g3 g7g5
;
f2f3 a7a5 g2g3 h7h5
;
f2f3 a7a5 h2h3 b7b6
;
f2f3 a7a5 h2h3 c7c6
;
f2f3 a7a5 h2h3 d7d6
;
f2f3 a7a5 h2h3 e7e6
;
f2f3 a7a5 h2h3 f7f6
;
f2f3 a7a5 h2h3 g7g6
;
f2f3 a7a5 h2h3 h7h6
;
f2f3 a7a5 h2h3 b7b5
;
f2f3 a7a5 h2h3 c7c5
;
f2f3 a7a5 h2h3 d7d5
;
f2f3 a7a5 h2h3 e7e5
;
f2f3 a7a5 h2h3 f7f5
;
f2f3 a7a5 h2h3 g7g5
;
f2f3 a7a5 h2h3 h7h5
;
f2f3 a7a5 a2a4 b7b6
;
f2f3 a7a5 a2a4 c7c6
;
f2f3 a7a5 a2a4 d7d6
;
f2f3 a7a5 a2a4 e7e6
;
f2f3 a7a5 a2a4 f7f6
;
f2f3 a7a5 a2a4 g7g6
;
f2f3 a7a5 a2a4 h7h6
;
f2f3 a7a5 a2a4 b7b5
;
f2f3 a7a5 a2a4 c7c5
;
f2f3 a7a5 a2a4 d7d5
;
f2f3 a7a5 a2a4 e7e5
;
f2f3 a7a5 a2a4 f7f5
;
f2f3 a7a5 a2a4 g7g5
;
f2f3 a7a5 a2a4 h7h5
;
f2f3 a7a5 b2b4 b7b6
;
f2f3 a7a5 b2b4 c7c6
;
f2f3 a7a5 b2b4 d7d6
;
f2f3 a7a5 b2b4 e7e6
;
f2f3 a7a5 b2b4 f7f6
;
f2f3 a7a5 b2b4 g7g6
;
f2f3 a7a5 b2b4 h7h6
;
f2f3 a7a5 b2b4 b7b5
;
f2f3 a7a5 b2b4 c7c5
;
f2f3 a7a5 b2b4 d7d5
;
f2f3 a7a5 b2b4 e7e5
;
f2f3 a7a5 b2b4 f7f5
;
f2f3 a7a5 b2b4 g7g5
;
f2f3 a7a5 b2b4 h7h5
;
f2f3 a7a5 c2c4 b7b6
;
f2f3 a7a5 c2c4 c7c6
;
f2f3 a7a5 c2c4 d7d6
;
f2f3 a7a5 c2c4 e7e6
;
f2f3 a7a5 c2c4 f7f6
;
f2f3 a7a5 c2c4 g7g6
;
f2f3 a7a5 c2c4 h7h6
;
f2f3 a7a5 c2c4 b7b5
;
f2f3 a7a5 c2c4 c7c5
;
f2f3 a7a5 c2c4 d7d5
;
f2f3 a7a5 c2c4 e7e5
;
f2f3 a7a5 c2c4 f7f5
;
f2f3 a7a5 c2c4 g7g5
;
f2f3 a7a5 c2c4 h7h5
;
f2f3 a7a5 d2d4 b7b6
;
f2f3 a7a5 d2d4 c7c6
;
f2f3 a7a5 d2d4 d7d6
;
f2f3 a7a5 d2d4 e7e6
;
f2f3 a7a5 d2d4 f7f6
;
f2f3 a7a5 d2d4 g7g6
;
f2f3 a7a5 d2d4 h7h6
;
f2f3 a7a5 d2d4 b7b5
;
f2f3 a7a5 d2d4 c7c5
;
f2f3 a7a5 d2d4 d7d5
;
f2f3 a7a5 d2d4 e7e5
;
f2f3 a7a5 d2d4 f7f5
;
f2f3 a7a5 d2d4 g7g5
;
f2f3 a7a5 d2d4 h7h5
;
f2f3 a7a5 e2e4 b7b6
;
f2f3 a7a5 e2e4 c7c6
;
f2f3 a7a5 e2e4 d7d6
;
f2f3 a7a5 e2e4 e7e6
;
f2f3 a7a5 e2e4 f7f6
;
f2f3 a7a5 e2e4 g7g6
;
f2f3 a7a5 e2e4 h7h6
;
f2f3 a7a5 e2e4 b7b5
;
f2f3 a7a5 e2e4 c7c5
;
f2f3 a7a5 e2e4 d7d5
;
f2f3 a7a5 e2e4 e7e5
;
f2f3 a7a5 e2e4 f7f5
;
f2f3 a7a5 e2e4 g7g5
;
f2f3 a7a5 e2e4 h7h5
;
f2f3 a7a5 g2g4 b7b6
;
f2f3 a7a5 g2g4 c7c6
;
f2f3 a7a5 g2g4 d7d6
;
f2f3 a7a5 g2g4 e7e6
;
f2f3 a7a5 g2g4 f7f6
;
f2f3 a7a5 g2g4 g7g6
;
f2f3 a7a5 g2g4 h7h6
;
f2f3 a7a5 g2g4 b7b5
;
f2f3 a7a5 g2g4 c7c5
;
f2f3 a7a5 g2g4 d7d5
;
f2f3 a7a5 g2g4 e7e5
;
f2f3 a7a5 g2g4 f7f5
;
f2f3 a7a5 g2g4 g7g5
;
f2f3 a7a5 g2g4 h7h5
;
f2f3 a7a5 h2h4 b7b6
;
f2f3 a7a5 h2h4 c7c6
;
f2f3 a7a5 h2h4 d7d6
;
f2f3 a7a5 h2h4 e7e6
;
f2f3 a7a5 h2h4 f7f6
;
f2f3 a7a5 h2h4 g7g6
;
f2f3 a7a5 h2h4 h7h6
;
f2f3 a7a5 h2h4 b7b5
;
f2f3 a7a5 h2h4 c7c5
;
f2f3 a7a5 h2h4 d7d5
;
f2f3 a7a5 h2h4 e7e5
;
f2f3 a7a5 h2h4 f7f5
;
f2f3 a7a5 h2h4 g7g5
;
f2f3 a7a5 h2h4 h7h5
;
f2f3 b7b5 a2a3 a7a6
;
f2f3 b7b5 a2a3 c7c6
;
f2f3 b7b5 a2a3 d7d6
;
f2f3 b7b5 a2a3 e7e6
;
f2f3 b7b5 a2a3 f7f6
;
f2f3 b7b5 a2a3 g7g6
;
f2f3 b7b5 a2a3 h7h6
;
f2f3 b7b5 a2a3 a7a5
;
f2f3 b7b5 a2a3 c7c5
;
f2f3 b7b5 a2a3 d7d5
;
f2f3 b7b5 a2a3 e7e5
;
f2f3 b7b5 a2a3 f7f5
;
f2f3 b7b5 a2a3 g7g5
;
f2f3 b7b5 a2a3 h7h5
;
f2f3 b7b5 b2b3 a7a6
;
f2f3 b7b5 b2b3 c7c6
;
f2f3 b7b5 b2b3 d7d6
;
f2f3 b7b5 b2b3 e7e6
;
f2f3 b7b5 b2b3 f7f6
;
f2f3 b7b5 b2b3 g7g6
;
f2f3 b7b5 b2b3 h7h6
;
f2f3 b7b5 b2b3 a7a5
;
f2f3 b7b5 b2b3 c7c5
;
f2f3 b7b5 b2b3 d7d5
;
f2f3 b7b5 b2b3 e7e5
;
f2f3 b7b5 b2b3 f7f5
;
f2f3 b7b5 b2b3 g7g5
;
f2f3 b7b5 b2b3 h7h5
;
f2f3 b7b5 c2c3 a7a6
;
f2f3 b7b5 c2c3 c7c6
;
f2f3 b7b5 c2c3 d7d6
;
f2f3 b7b5 c2c3 e7e6
;
f2f3 b7b5 c2c3 f7f6
;
f2f3 b7b5 c2c3 g7g6
;
f2f3 b7b5 c2c3 h7h6
;
f2f3 b7b5 c2c3 a7a5
;
f2f3 b7b5 c2c3 c7c5
;
f2f3 b7b5 c2c3 d7d5
;
f2f3 b7b5 c2c3 e7e5
;
f2f3 b7b5 c2c3 f7f5
;
f2f3 b7b5 c2c3 g7g5
;
f2f3 b7b5 c2c3 h7h5
;
f2f3 b7b5 d2d3 a7a6
;
f2f3 b7b5 d2d3 c7c6
;
f2f3 b7b5 d2d3 d7d6
;
f2f3 b7b5 d2d3 e7e6
;
f2f3 b7b5 d2d3 f7f6
;
f2f3 b7b5 d2d3 g7g6
;
f2f3 b7b5 d2d3 h7h6
;
f2f3 b7b5 d2d3 a7a5
;
f2f3 b7b5 d2d3 c7c5
;
f2f3 b7b5 d2d3 d7d5
;
f2f3 b7b5 d2d3 e7e5
;
f2f3 b7b5 d2d3 f7f5
;
f2f3 b7b5 d2d3 g7g5
;
f2f3 b7b5 d2d3 h7h5
;
f2f3 b7b5 e2e3 a7a6
;
f2f3 b7b5 e2e3 c7c6
;
f2f3 b7b5 e2e3 d7d6
;
f2f3 b7b5 e2e3 e7e6
;
f2f3 b7b5 e2e3 f7f6
;
f2f3 b7b5 e2e3 g7g6
;
f2f3 b7b5 e2e3 h7h6
;
f2f3 b7b5 e2e3 a7a5
;
f2f3 b7b5 e2e3 c7c5
;
f2f3 b7b5 e2e3 d7d5
;
f2f3 b7b5 e2e3 e7e5
;
f2f3 b7b5 e2e3 f7f5
;
f2f3 b7b5 e2e3 g7g5
;
f2f3 b7b5 e2e3 h7h5
;
f2f3 b7b5 g2g3 a7a6
;
f2f3 b7b5 g2g3 c7c6
;
f2f3 b7b5 g2g3 d7d6
;
f2f3 b7b5 g2g3 e7e6
;
f2f3 b7b5 g2g3 f7f6
;
f2f3 b7b5 g2g3 g7g6
;
f2f3 b7b5 g2g3 h7h6
;
f2f3 b7b5 g2g3 a7a5
;
f2f3 b7b5 g2g3 c7c5
;
f2f3 b7b5 g2g3 d7d5
;
f2f3 b7b5 g2g3 e7e5
;
f2f3 b7b5 g2g3 f7f5
;
f2f3 b7b5 g2g3 g7g5
;
f2f3 b7b5 g2g3 h7h5
;
f2f3 b7b5 h2h3 a7a6
;
f2f3 b7b5 h2h3 c7c6
;
f2f3 b7b5 h2h3 d7d6
;
f2f3 b7b5 h2h3 e7e6
;
f2f3 b7b5 h2h3 f7f6
;
f2f3 b7b5 h2h3 g7g6
;
f2f3 b7b5 h2h3 h7h6
;
f2f3 b7b5 h2h3 a7a5
;
f2f3 b7b5 h2h3 c7c5
;
f2f3 b7b5 h2h3 d7d5
;
f2f3 b7b5 h2h3 e7e5
;
f2f3 b7b5 h2h3 f7f5
;
f2f3 b7b5 h2h3 g7g5
;
f2f3 b7b5 h2h3 h7h5
;
f2f3 b7b5 a2a4 a7a6
;
f2f3 b7b5 a2a4 c7c6
;
f2f3 b7b5 a2a4 d7d6
;
f2f3 b7b5 a2a4 e7e6
;
f2f3 b7b5 a2a4 f7f6
;
f2f3 b7b5 a2a4 g7g6
;
f2f3 b7b5 a2a4 h7h6
;
f2f3 b7b5 a2a4 a7a5
;
f2f3 b7b5 a2a4 c7c5
;
f2f3 b7b5 a2a4 d7d5
;
f2f3 b7b5 a2a4 e7e5
;
f2f3 b7b5 a2a4 f7f5
;
f2f3 b7b5 a2a4 g7g5
;
f2f3 b7b5 a2a4 h7h5
;
f2f3 b7b5 b2b4 a7a6
;
f2f3 b7b5 b2b4 c7c6
;
f2f3 b7b5 b2b4 d7d6
;
f2f3 b7b5 b2b4 e7e6
;
f2f3 b7b5 b2b4 f7f6
;
f2f3 b7b5 b2b4 g7g6
;
f2f3 b7b5 b2b4 h7h6
;
f2f3 b7b5 b2b4 a7a5
;
f2f3 b7b5 b2b4 c7c5
;
f2f3 b7b5 b2b4 d7d5
;
f2f3 b7b5 b2b4 e7e5
;
f2f3 b7b5 b2b4 f7f5
;
f2f3 b7b5 b2b4 g7g5
;
f2f3 b7b5 b2b4 h7h5
;
f2f3 b7b5 c2c4 a7a6
;
f2f3 b7b5 c2c4 c7c6
;
f2f3 b7b5 c2c4 d7d6
;
f2f3 b7b5 c2c4 e7e6
;
f2f3 b7b5 c2c4 f7f6
;
f2f3 b7b5 c2c4 g7g6
;
f2f3 b7b5 c2c4 h7h6
;
f2f3 b7b5 c2c4 a7a5
;
f2f3 b7b5 c2c4 c7c5
;
f2f3 b7b5 c2c4 d7d5
;
f2f3 b7b5 c2c4 e7e5
;
f2f3 b7b5 c2c4 f7f5
;
f2f3 b7b5 c2c4 g7g5
;
f2f3 b7b5 c2c4 h7h5
;
f2f3 b7b5 d2d4 a7a6
;
f2f3 b7b5 d2d4 c7c6
;
f2f3 b7b5 d2d4 d7d6
;
f2f3 b7b5 d2d4 e7e6
;
f2f3 b7b5 d2d4 f7f6
;
f2f3 b7b5 d2d4 g7g6
;
f2f3 b7b5 d2d4 h7h6
;
f2f3 b7b5 d2d4 a7a5
;
f2f3 b7b5 d2d4 c7c5
;
f2f3 b7b5 d2d4 d7d5
;
f2f3 b7b5 d2d4 e7e5
;
f2f3 b7b5 d2d4 f7f5
;
f2f3 b7b5 d2d4 g7g5
;
f2f3 b7b5 d2d4 h7h5
;
f2f3 b7b5 e2e4 a7a6
;
f2f3 b7b5 e2e4 c7c6
;
f2f3 b7b5 e2e4 d7d6
;
f2f3 b7b5 e2e4 e7e6
;
f2f3 b7b5 e2e4 f7f6
;
f2f3 b7b5 e2e4 g7g6
;
f2f3 b7b5 e2e4 h7h6
;
f2f3 b7b5 e2e4 a7a5
;
f2f3 b7b5 e2e4 c7c5
;
f2f3 b7b5 e2e4 d7d5
;
f2f3 b7b5 e2e4 e7e5
;
f2f3 b7b5 e2e4 f7f5
;
f2f3 b7b5 e2e4 g7g5
;
f2f3 b7b5 e2e4 h7h5
;
f2f3 b7b5 g2g4 a7a6
;
f2f3 b7b5 g2g4 c7c6
;
f2f3 b7b5 g2g4 d7d6
;
f2f3 b7b5 g2g4 e7e6
;
f2f3 b7b5 g2g4 f7f6
;
f2f3 b7b5 g2g4 g7g6
;
f2f3 b7b5 g2g4 h7h6
;
f2f3 b7b5 g2g4 a7a5
;
f2f3 b7b5 g2g4 c7c5
;
f2f3 b7b5 g2g4 d7d5
;
f2f3 b7b5 g2g4 e7e5
;
f2f3 b7b5 g2g4 f7f5
;
f2f3 b7b5 g2g4 g7g5
;
f2f3 b7b5 g2g4 h7h5
;
f2f3 b7b5 h2h4 a7a6
;
f2f3 b7b5 h2h4 c7c6
;
f2f3 b7b5 h2h4 d7d6
;
f2f3 b7b5 h2h4 e7e6
;
f2f3 b7b5 h2h4 f7f6
;
f2f3 b7b5 h2h4 g7g6
;
f2f3 b7b5 h2h4 h7h6
;
f2f3 b7b5 h2h4 a7a5
;
f2f3 b7b5 h2h4 c7c5
;
f2f3 b7b5 h2h4 d7d5
;
f2f3 b7b5 h2h4 e7e5
;
f2f3 b7b5 h2h4 f7f5
;
f2f3 b7b5 h2h4 g7g5
;
f2f3 b7b5 h2h4 h7h5
;
f2f3 c7c5 a2a3 a7a6
;
f2f3 c7c5 a2a3 b7b6
;
f2f3 c7c5 a2a3 d7d6
;
f2f3 c7c5 a2a3 e7e6
;
f2f3 c7c5 a2a3 f7f6
;
f2f3 c7c5 a2a3 g7g6
;
f2f3 c7c5 a2a3 h7h6
;
f2f3 c7c5 a2a3 a7a5
;
f2f3 c7c5 a2a3 b7b5
;
f2f3 c7c5 a2a3 d7d5
;
f2f3 c7c5 a2a3 e7e5
;
f2f3 c7c5 a2a3 f7f5
;
f2f3 c7c5 a2a3 g7g5
;
f2f3 c7c5 a2a3 h7h5
;
f2f3 c7c5 b2b3 a7a6
;
f2f3 c7c5 b2b3 b7b6
;
f2f3 c7c5 b2b3 d7d6
;
f2f3 c7c5 b2b3 e7e6
;
f2f3 c7c5 b2b3 f7f6
;
f2f3 c7c5 b2b3 g7g6
;
f2f3 c7c5 b2b3 h7h6
;
f2f3 c7c5 b2b3 a7a5
;
f2f3 c7c5 b2b3 b7b5
;
f2f3 c7c5 b2b3 d7d5
;
f2f3 c7c5 b2b3 e7e5
;
f2f3 c7c5 b2b3 f7f5
;
f2f3 c7c5 b2b3 g7g5
;
f2f3 c7c5 b2b3 h7h5
;
f2f3 c7c5 c2c3 a7a6
;
f2f3 c7c5 c2c3 b7b6
;
f2f3 c7c5 c2c3 d7d6
;
f2f3 c7c5 c2c3 e7e6
;
f2f3 c7c5 c2c3 f7f6
;
f2f3 c7c5 c2c3 g7g6
;
f2f3 c7c5 c2c3 h7h6
;
f2f3 c7c5 c2c3 a7a5
;
f2f3 c7c5 c2c3 b7b5
;
f2f3 c7c5 c2c3 d7d5
;
f2f3 c7c5 c2c3 e7e5
;
f2f3 c7c5 c2c3 f7f5
;
f2f3 c7c5 c2c3 g7g5
;
f2f3 c7c5 c2c3 h7h5
;
f2f3 c7c5 d2d3 a7a6
;
f2f3 c7c5 d2d3 b7b6
;
f2f3 c7c5 d2d3 d7d6
;
f2f3 c7c5 d2d3 e7e6
;
f2f3 c7c5 d2d3 f7f6
;
f2f3 c7c5 d2d3 g7g6
;
f2f3 c7c5 d2d3 h7h6
;
f2f3 c7c5 d2d3 a7a5
;
f2f3 c7c5 d2d3 b7b5
;
f2f3 c7c5 d2d3 d7d5
;
f2f3 c7c5 d2d3 e7e5
;
f2f3 c7c5 d2d3 f7f5
;
f2f3 c7c5 d2d3 g7g5
;
f2f3 c7c5 d2d3 h7h5
;
f2f3 c7c5 e2e3 a7a6
;
f2f3 c7c5 e2e3 b7b6
;
f2f3 c7c5 e2e3 d7d6
;
f2f3 c7c5 e2e3 e7e6
;
f2f3 c7c5 e2e3 f7f6
;
f2f3 c7c5 e2e3 g7g6
;
f2f3 c7c5 e2e3 h7h6
;
f2f3 c7c5 e2e3 a7a5
;
f2f3 c7c5 e2e3 b7b5
;
f2f3 c7c5 e2e3 d7d5
;
f2f3 c7c5 e2e3 e7e5
;
f2f3 c7c5 e2e3 f7f5
;
f2f3 c7c5 e2e3 g7g5
;
f2f3 c7c5 e2e3 h7h5
;
f2f3 c7c5 g2g3 a7a6
;
f2f3 c7c5 g2g3 b7b6
;
f2f3 c7c5 g2g3 d7d6
;
f2f3 c7c5 g2g3 e7e6
;
f2f3 c7c5 g2g3 f7f6
;
f2f3 c7c5 g2g3 g7g6
;
f2f3 c7c5 g2g3 h7h6
;
f2f3 c7c5 g2g3 a7a5
;
f2f3 c7c5 g2g3 b7b5
;
f2f3 c7c5 g2g3 d7d5
;
f2f3 c7c5 g2g3 e7e5
;
f2f3 c7c5 g2g3 f7f5
;
f2f3 c7c5 g2g3 g7g5
;
f2f3 c7c5 g2g3 h7h5
;
f2f3 c7c5 h2h3 a7a6
;
f2f3 c7c5 h2h3 b7b6
;
f2f3 c7c5 h2h3 d7d6
;
f2f3 c7c5 h2h3 e7e6
;
f2f3 c7c5 h2h3 f7f6
;
f2f3 c7c5 h2h3 g7g6
;
f2f3 c7c5 h2h3 h7h6
;
f2f3 c7c5 h2h3 a7a5
;
f2f3 c7c5 h2h3 b7b5
;
f2f3 c7c5 h2h3 d7d5
;
f2f3 c7c5 h2h3 e7e5
;
f2f3 c7c5 h2h3 f7f5
;
f2f3 c7c5 h2h3 g7g5
;
f2f3 c7c5 h2h3 h7h5
;
f2f3 c7c5 a2a4 a7a6
;
f2f3 c7c5 a2a4 b7b6
;
f2f3 c7c5 a2a4 d7d6
;
f2f3 c7c5 a2a4 e7e6
;
f2f3 c7c5 a2a4 f7f6
;
f2f3 c7c5 a2a4 g7g6
;
f2f3 c7c5 a2a4 h7h6
;
f2f3 c7c5 a2a4 a7a5
;
f2f3 c7c5 a2a4 b7b5
;
f2f3 c7c5 a2a4 d7d5
;
f2f3 c7c5 a2a4 e7e5
;
f2f3 c7c5 a2a4 f7f5
;
f2f3 c7c5 a2a4 g7g5
;
f2f3 c7c5 a2a4 h7h5
;
f2f3 c7c5 b2b4 a7a6
;
f2f3 c7c5 b2b4 b7b6
;
f2f3 c7c5 b2b4 d7d6
;
f2f3 c7c5 b2b4 e7e6
;
f2f3 c7c5 b2b4 f7f6
;
f2f3 c7c5 b2b4 g7g6
;
f2f3 c7c5 b2b4 h7h6
;
f2f3 c7c5 b2b4 a7a5
;
f2f3 c7c5 b2b4 b7b5
;
f2f3 c7c5 b2b4 d7d5
;
f2f3 c7c5 b2b4 e7e5
;
f2f3 c7c5 b2b4 f7f5
;
f2f3 c7c5 b2b4 g7g5
;
f2f3 c7c5 b2b4 h7h5
;
f2f3 c7c5 c2c4 a7a6
;
f2f3 c7c5 c2c4 b7b6
;
f2f3 c7c5 c2c4 d7d6
;
f2f3 c7c5 c2c4 e7e6
;
f2f3 c7c5 c2c4 f7f6
;
f2f3 c7c5 c2c4 g7g6
;
f2f3 c7c5 c2c4 h7h6
;
f2f3 c7c5 c2c4 a7a5
;
f2f3 c7c5 c2c4 b7b5
;
f2f3 c7c5 c2c4 d7d5
;
f2f3 c7c5 c2c4 e7e5
;
f2f3 c7c5 c2c4 f7f5
;
f2f3 c7c5 c2c4 g7g5
;
f2f3 c7c5 c2c4 h7h5
;
f2f3 c7c5 d2d4 a7a6
;
f2f3 c7c5 d2d4 b7b6
;
f2f3 c7c5 d2d4 d7d6
;
f2f3 c7c5 d2d4 e7e6
;
f2f3 c7c5 d2d4 f7f6
;
f2f3 c7c5 d2d4 g7g6
;
f2f3 c7c5 d2d4 h7h6
;
f2f3 c7c5 d2d4 a7a5
;
f2f3 c7c5 d2d4 b7b5
;
f2f3 c7c5 d2d4 d7d5
;
f2f3 c7c5 d2d4 e7e5
;
f2f3 c7c5 d2d4 f7f5
;
f2f3 c7c5 d2d4 g7g5
;
f2f3 c7c5 d2d4 h7h5
;
f2f3 c7c5 e2e4 a7a6
;
f2f3 c7c5 e2e4 b7b6
;
f2f3 c7c5 e2e4 d7d6
;
f2f3 c7c5 e2e4 e7e6
;
f2f3 c7c5 e2e4 f7f6
;
f2f3 c7c5 e2e4 g7g6
;
f2f3 c7c5 e2e4 h7h6
;
f2f3 c7c5 e2e4 a7a5
;
f2f3 c7c5 e2e4 b7b5
;
f2f3 c7c5 e2e4 d7d5
;
f2f3 c7c5 e2e4 e7e5
;
f2f3 c7c5 e2e4 f7f5
;
f2f3 c7c5 e2e4 g7g5
;
f2f3 c7c5 e2e4 h7h5
;
f2f3 c7c5 g2g4 a7a6
;
f2f3 c7c5 g2g4 b7b6
;
f2f3 c7c5 g2g4 d7d6
;
f2f3 c7c5 g2g4 e7e6
;
f2f3 c7c5 g2g4 f7f6
;
f2f3 c7c5 g2g4 g7g6
;
f2f3 c7c5 g2g4 h7h6
;
f2f3 c7c5 g2g4 a7a5
;
f2f3 c7c5 g2g4 b7b5
;
f2f3 c7c5 g2g4 d7d5
;
f2f3 c7c5 g2g4 e7e5
;
f2f3 c7c5 g2g4 f7f5
;
f2f3 c7c5 g2g4 g7g5
;
f2f3 c7c5 g2g4 h7h5
;
f2f3 c7c5 h2h4 a7a6
;
f2f3 c7c5 h2h4 b7b6
;
f2f3 c7c5 h2h4 d7d6
;
f2f3 c7c5 h2h4 e7e6
;
f2f3 c7c5 h2h4 f7f6
;
f2f3 c7c5 h2h4 g7g6
;
f2f3 c7c5 h2h4 h7h6
;
f2f3 c7c5 h2h4 a7a5
;
f2f3 c7c5 h2h4 b7b5
;
f2f3 c7c5 h2h4 d7d5
;
f2f3 c7c5 h2h4 e7e5
;
f2f3 c7c5 h2h4 f7f5
;
f2f3 c7c5 h2h4 g7g5
;
f2f3 c7c5 h2h4 h7h5
;
f2f3 d7d5 a2a3 a7a6
;
f2f3 d7d5 a2a3 b7b6
;
f2f3 d7d5 a2a3 c7c6
;
f2f3 d7d5 a2a3 e7e6
;
f2f3 d7d5 a2a3 f7f6
;
f2f3 d7d5 a2a3 g7g6
;
f2f3 d7d5 a2a3 h7h6
;
f2f3 d7d5 a2a3 a7a5
;
f2f3 d7d5 a2a3 b7b5
;
f2f3 d7d5 a2a3 c7c5
;
f2f3 d7d5 a2a3 e7e5
;
f2f3 d7d5 a2a3 f7f5
;
f2f3 d7d5 a2a3 g7g5
;
f2f3 d7d5 a2a3 h7h5
;
f2f3 d7d5 b2b3 a7a6
;
f2f3 d7d5 b2b3 b7b6
;
f2f3 d7d5 b2b3 c7c6
;
f2f3 d7d5 b2b3 e7e6
;
f2f3 d7d5 b2b3 f7f6
;
f2f3 d7d5 b2b3 g7g6
;
f2f3 d7d5 b2b3 h7h6
;
f2f3 d7d5 b2b3 a7a5
;
f2f3 d7d5 b2b3 b7b5
;
f2f3 d7d5 b2b3 c7c5
;
f2f3 d7d5 b2b3 e7e5
;
f2f3 d7d5 b2b3 f7f5
;
f2f3 d7d5 b2b3 g7g5
;
f2f3 d7d5 b2b3 h7h5
;
f2f3 d7d5 c2c3 a7a6
;
f2f3 d7d5 c2c3 b7b6
;
f2f3 d7d5 c2c3 c7c6
;
f2f3 d7d5 c2c3 e7e6
;
f2f3 d7d5 c2c3 f7f6
;
f2f3 d7d5 c2c3 g7g6
;
f2f3 d7d5 c2c3 h7h6
;
f2f3 d7d5 c2c3 a7a5
;
f2f3 d7d5 c2c3 b7b5
;
f2f3 d7d5 c2c3 c7c5
;
f2f3 d7d5 c2c3 e7e5
;
f2f3 d7d5 c2c3 f7f5
;
f2f3 d7d5 c2c3 g7g5
;
f2f3 d7d5 c2c3 h7h5
;
f2f3 d7d5 d2d3 a7a6
;
f2f3 d7d5 d2d3 b7b6
;
f2f3 d7d5 d2d3 c7c6
;
f2f3 d7d5 d2d3 e7e6
;
f2f3 d7d5 d2d3 f7f6
;
f2f3 d7d5 d2d3 g7g6
;
f2f3 d7d5 d2d3 h7h6
;
f2f3 d7d5 d2d3 a7a5
;
f2f3 d7d5 d2d3 b7b5
;
f2f3 d7d5 d2d3 c7c5
;
f2f3 d7d5 d2d3 e7e5
;
f2f3 d7d5 d2d3 f7f5
;
f2f3 d7d5 d2d3 g7g5
;
f2f3 d7d5 d2d3 h7h5
;
f2f3 d7d5 e2e3 a7a6
;
f2f3 d7d5 e2e3 b7b6
;
f2f3 d7d5 e2e3 c7c6
;
f2f3 d7d5 e2e3 e7e6
;
f2f3 d7d5 e2e3 f7f6
;
f2f3 d7d5 e2e3 g7g6
;
f2f3 d7d5 e2e3 h7h6
;
f2f3 d7d5 e2e3 a7a5
;
f2f3 d7d5 e2e3 b7b5
;
f2f3 d7d5 e2e3 c7c5
;
f2f3 d7d5 e2e3 e7e5
;
f2f3 d7d5 e2e3 f7f5
;
f2f3 d7d5 e2e3 g7g5
;
f2f3 d7d5 e2e3 h7h5
;
f2f3 d7d5 g2g3 a7a6
;
f2f3 d7d5 g2g3 b7b6
;
f2f3 d7d5 g2g3 c7c6
;
f2f3 d7d5 g2g3 e7e6
;
f2f3 d7d5 g2g3 f7f6
;
f2f3 d7d5 g2g3 g7g6
;
f2f3 d7d5 g2g3 h7h6
;
f2f3 d7d5 g2g3 a7a5
;
f2f3 d7d5 g2g3 b7b5
;
f2f3 d7d5 g2g3 c7c5
;
f2f3 d7d5 g2g3 e7e5
;
f2f3 d7d5 g2g3 f7f5
;
f2f3 d7d5 g2g3 g7g5
;
f2f3 d7d5 g2g3 h7h5
;
f2f3 d7d5 h2h3 a7a6
;
f2f3 d7d5 h2h3 b7b6
;
f2f3 d7d5 h2h3 c7c6
;
f2f3 d7d5 h2h3 e7e6
;
f2f3 d7d5 h2h3 f7f6
;
f2f3 d7d5 h2h3 g7g6
;
f2f3 d7d5 h2h3 h7h6
;
f2f3 d7d5 h2h3 a7a5
;
f2f3 d7d5 h2h3 b7b5
;
f2f3 d7d5 h2h3 c7c5
;
f2f3 d7d5 h2h3 e7e5
;
f2f3 d7d5 h2h3 f7f5
;
f2f3 d7d5 h2h3 g7g5
;
f2f3 d7d5 h2h3 h7h5
;
f2f3 d7d5 a2a4 a7a6
;
f2f3 d7d5 a2a4 b7b6
;
f2f3 d7d5 a2a4 c7c6
;
f2f3 d7d5 a2a4 e7e6
;
f2f3 d7d5 a2a4 f7f6
;
f2f3 d7d5 a2a4 g7g6
;
f2f3 d7d5 a2a4 h7h6
;
f2f3 d7d5 a2a4 a7a5
;
f2f3 d7d5 a2a4 b7b5
;
f2f3 d7d5 a2a4 c7c5
;
f2f3 d7d5 a2a4 e7e5
;
f2f3 d7d5 a2a4 f7f5
;
f2f3 d7d5 a2a4 g7g5
;
f2f3 d7d5 a2a4 h7h5
;
f2f3 d7d5 b2b4 a7a6
;
f2f3 d7d5 b2b4 b7b6
;
f2f3 d7d5 b2b4 c7c6
;
f2f3 d7d5 b2b4 e7e6
;
f2f3 d7d5 b2b4 f7f6
;
f2f3 d7d5 b2b4 g7g6
;
f2f3 d7d5 b2b4 h7h6
;
f2f3 d7d5 b2b4 a7a5
;
f2f3 d7d5 b2b4 b7b5
;
f2f3 d7d5 b2b4 c7c5
;
f2f3 d7d5 b2b4 e7e5
;
f2f3 d7d5 b2b4 f7f5
;
f2f3 d7d5 b2b4 g7g5
;
f2f3 d7d5 b2b4 h7h5
;
f2f3 d7d5 c2c4 a7a6
;
f2f3 d7d5 c2c4 b7b6
;
f2f3 d7d5 c2c4 c7c6
;
f2f3 d7d5 c2c4 e7e6
;
f2f3 d7d5 c2c4 f7f6
;
f2f3 d7d5 c2c4 g7g6
;
f2f3 d7d5 c2c4 h7h6
;
f2f3 d7d5 c2c4 a7a5
;
f2f3 d7d5 c2c4 b7b5
;
f2f3 d7d5 c2c4 c7c5
;
f2f3 d7d5 c2c4 e7e5
;
f2f3 d7d5 c2c4 f7f5
;
f2f3 d7d5 c2c4 g7g5
;
f2f3 d7d5 c2c4 h7h5
;
f2f3 d7d5 d2d4 a7a6
;
f2f3 d7d5 d2d4 b7b6
;
f2f3 d7d5 d2d4 c7c6
;
f2f3 d7d5 d2d4 e7e6
;
f2f3 d7d5 d2d4 f7f6
;
f2f3 d7d5 d2d4 g7g6
;
f2f3 d7d5 d2d4 h7h6
;
f2f3 d7d5 d2d4 a7a5
;
f2f3 d7d5 d2d4 b7b5
;
f2f3 d7d5 d2d4 c7c5
;
f2f3 d7d5 d2d4 e7e5
;
f2f3 d7d5 d2d4 f7f5
;
f2f3 d7d5 d2d4 g7g5
;
f2f3 d7d5 d2d4 h7h5
;
f2f3 d7d5 e2e4 a7a6
;
f2f3 d7d5 e2e4 b7b6
;
f2f3 d7d5 e2e4 c7c6
;
f2f3 d7d5 e2e4 e7e6
;
f2f3 d7d5 e2e4 f7f6
;
f2f3 d7d5 e2e4 g7g6
;
f2f3 d7d5 e2e4 h7h6
;
f2f3 d7d5 e2e4 a7a5
;
f2f3 d7d5 e2e4 b7b5
;
f2f3 d7d5 e2e4 c7c5
;
!last
e2e4
;
