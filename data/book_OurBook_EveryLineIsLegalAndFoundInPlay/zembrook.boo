; Zembrook opening book.
; Each book line starts with a title line beginning with "!", followed by
; its moves from the start position in coordinate notation (e2e4), castling
; as o-o and o-o-o. A move followed by "?" is a known mistake that the
; program avoids; the moves after it show how it is punished.
; A comment line or the next title ends a book line.
!Italian Game: Giuoco Piano, Moeller attack
e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d4 e5d4 c3d4 c5b4 c1d2 b4d2
b1d2 d7d5 e4d5 f6d5 d1b3 c6e7
!Italian Game: Giuoco Pianissimo, Re1 and Bb3
e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d3 d7d6 o-o o-o f1e1 a7a6 c4b3
c5a7 h2h3 h7h6 b1d2 f8e8
!Italian Game: Giuoco Pianissimo, a4
e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d3 a7a6 o-o d7d6 a2a4 c5a7
f1e1 o-o h2h3 h7h6 b1d2 f8e8
!Italian Game: Giuoco Pianissimo, early castling
e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 o-o g8f6 d2d3 d7d6 c2c3 o-o f1e1 a7a6 c4b3
c5a7 b1d2 c6e7
!Italian Game: Giuoco Piano, 5.d4 e5
e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d4 e5d4 e4e5 d7d5 c4b5 f6e4
c3d4 c5b6
!Italian Game: Evans Gambit accepted
e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 b2b4 c5b4 c2c3 b4a5 d2d4 e5d4 o-o g8e7
c3d4 d7d5 e4d5 e7d5
!Italian Game: Evans Gambit declined
e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 b2b4 c5b6 a2a4 a7a6 b1c3 g8f6 c3d5 f6d5
e4d5
!Italian Game: Blackburne Shilling trap
e2e4 e7e5 g1f3 b8c6 f1c4 c6d4? f3e5? d8g5 e5f7 g5g2 h1f1 g2e4 c4e2 d4f3
!Italian Game: Blackburne Shilling, quiet reply
e2e4 e7e5 g1f3 b8c6 f1c4 c6d4? f3d4 e5d4 o-o d7d6 c2c3 c7c5 d2d3 g8f6
!Two Knights Defence: 4.Ng5 d5 5.exd5 Na5, 8.Be2
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 f3g5 d7d5 e4d5 c6a5 c4b5 c7c6 d5c6 b7c6
b5e2 h7h6 g5f3 e5e4 f3e5 f8d6
!Two Knights Defence: 4.Ng5 d5 5.exd5 Na5, 8.Qf3
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 f3g5 d7d5 e4d5 c6a5 c4b5 c7c6 d5c6 b7c6
d1f3 a8b8 b5d3 h7h6 g5e4 f6d5
!Two Knights Defence: Fried Liver attack
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 f3g5 d7d5 e4d5 f6d5? g5f7 e8f7 d1f3 f7e6
b1c3 c6b4 a2a3 b4c2 e1d1 c2a1
!Two Knights Defence: Lolli attack
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 f3g5 d7d5 e4d5 f6d5? d2d4 e5d4 o-o f8e7
g5f7 e8f7 d1f3 f7e6 f1e1
!Two Knights Defence: Traxler, 5.Bxf7+
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 f3g5 f8c5 c4f7 e8e7 f7d5 h8f8 o-o d7d6
c2c3 c8g4
!Two Knights Defence: 4.d4, Max Lange style
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d4 e5d4 o-o f6e4 f1e1 d7d5 c4d5 d8d5
b1c3 d5a5 c3e4 c8e6 e4g5 o-o-o
!Two Knights Defence: Modern, 5.e5 d5
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d4 e5d4 e4e5 d7d5 c4b5 f6e4 f3d4 c8d7
b5c6 b7c6 o-o f8c5
!Two Knights Defence: 4.d3 Be7
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3 f8e7 o-o o-o f1e1 d7d6 a2a4 c6a5 c4a2
c7c5
!Two Knights Defence: 4.d3 Bc5 5.c3
e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3 f8c5 c2c3 d7d6 c4b3 a7a6 b1d2 o-o
d2f1 c5a7
!Ruy Lopez: Closed, Chigorin
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 d7d6
c2c3 o-o h2h3 c6a5 b3c2 c7c5
!Ruy Lopez: Closed, Breyer
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 d7d6
c2c3 o-o h2h3 c6b8 d2d4 b8d7
!Ruy Lopez: Closed, Zaitsev
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 d7d6
c2c3 o-o h2h3 c8b7 d2d4 f8e8
!Ruy Lopez: Closed, Smyslov
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 d7d6
c2c3 o-o h2h3 h7h6 d2d4 f8e8
!Ruy Lopez: Closed, 9.d4 Bg4
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 d7d6
c2c3 o-o d2d4 c8g4 c1e3 e5d4
!Ruy Lopez: Anti-Marshall, 8.a4
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 o-o a2a4
b5b4 d2d3 d7d6 a4a5 c8e6
!Ruy Lopez: Marshall attack
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 o-o c2c3
d7d5 e4d5 f6d5 f3e5 c6e5
!Ruy Lopez: Marshall declined, 9.d4
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 f1e1 b7b5 a4b3 o-o c2c3
d7d5 d2d4 e5d4 e4e5 f6e4
!Ruy Lopez: Open, 9.c3 Bc5
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f6e4 d2d4 b7b5 a4b3 d7d5
d4e5 c8e6 c2c3 f8c5 b1d2 o-o
!Ruy Lopez: Open, 9.Nbd2
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f6e4 d2d4 b7b5 a4b3 d7d5
d4e5 c8e6 b1d2 e4c5 c2c3 d5d4
!Ruy Lopez: Berlin endgame
e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 o-o f6e4 d2d4 e4d6 b5c6 d7c6 d4e5 d6f5
d1d8 e8d8 b1c3 d8e8 h2h3 h7h5
!Ruy Lopez: Berlin, 4.d3
e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 d2d3 f8c5 c2c3 o-o o-o d7d6 h2h3 c6e7 d3d4
c5b6
!Ruy Lopez: Berlin, 4.d3 Bc5 5.Bxc6
e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 d2d3 f8c5 b5c6 d7c6 b1d2 o-o o-o f8e8
!Ruy Lopez: Berlin, 5.Re1
e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 o-o f6e4 f1e1 e4d6 f3e5 f8e7 b5f1 c6e5
e1e5 o-o d2d4 e7f6 e5e1 f8e8
!Ruy Lopez: Exchange, 5...f6
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 o-o f7f6 d2d4 e5d4 f3d4 c6c5
d4b3 d8d1 f1d1 c8g4 f2f3 g4e6
!Ruy Lopez: Exchange, 5...Bg4
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 o-o c8g4 h2h3 h7h5 d2d3 d8f6
b1d2 g8e7 f1e1 e7g6
!Ruy Lopez: Steinitz deferred
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 d7d6 c2c3 c8d7 d2d4 g8e7 a4b3 h7h6
b1d2 e7g6
!Ruy Lopez: Steinitz defence
e2e4 e7e5 g1f3 b8c6 f1b5 d7d6 d2d4 c8d7 b1c3 g8f6 o-o f8e7 f1e1 e5d4
f3d4 o-o
!Ruy Lopez: Schliemann
e2e4 e7e5 g1f3 b8c6 f1b5 f7f5 b1c3 f5e4 c3e4 d7d5 f3e5 d5e4 e5c6 d8g5
d1e2 g8f6 f2f4 g5f4 c6e5 c7c6
!Ruy Lopez: Classical
e2e4 e7e5 g1f3 b8c6 f1b5 f8c5 c2c3 g8f6 o-o o-o d2d4 c5b6 f1e1 d7d6 h2h3
!Ruy Lopez: Berlin, 4.O-O Bc5
e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 o-o f8c5 c2c3 o-o d2d4 c5b6 c1g5 h7h6 g5h4
d7d6
!Ruy Lopez: 5.d3
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 d2d3 b7b5 a4b3 f8e7 o-o d7d6
a2a4 c8d7 c2c3 o-o
!Ruy Lopez: Closed, 6.d3
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 d2d3 b7b5 a4b3 d7d6
a2a4 c8d7 c2c3 o-o b1d2
!Ruy Lopez: Archangel
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o b7b5 a4b3 c8b7 f1e1 f8c5
c2c3 d7d6 d2d4 c5b6
!Ruy Lopez: Neo-Archangel
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o b7b5 a4b3 f8c5 a2a4 a8b8
c2c3 d7d6 d2d4 c5b6
!Ruy Lopez: Moeller
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8c5 c2c3 b7b5 a4b3 d7d6
a2a4 a8b8 d2d4 c5b6
!Ruy Lopez: Exchange deferred
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 a4c6 d7c6 d2d3 f6d7
b1d2 o-o d2c4 f7f6 f3h4 d7c5
!Ruy Lopez: Worrall attack
e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7 d1e2 b7b5 a4b3 o-o c2c3
d7d5 d2d3
!Scotch Game: Mieses, 8.c4 Ba6
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 g8f6 d4c6 b7c6 e4e5 d8e7 d1e2 f6d5
c2c4 c8a6 b2b3 g7g6
!Scotch Game: Classical, 5.Be3 Qf6
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 f8c5 c1e3 d8f6 c2c3 g8e7 f1c4 c6e5
c4e2 f6g6 o-o d7d6
!Scotch Game: Classical, 5.Nxc6
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 f8c5 d4c6 d8f6 d1d2 d7c6 b1c3 c8e6
c3a4 a8d8
!Scotch Game: Classical, 5.Nb3
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 f8c5 d4b3 c5b6 a2a4 a7a6 b1c3 g8f6
!Scotch Gambit: 5.e5
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f1c4 g8f6 e4e5 d7d5 c4b5 f6e4 f3d4 c8d7
b5c6 b7c6 o-o f8c5
!Scotch Gambit: 4...Bc5 5.c3
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f1c4 f8c5 c2c3 g8f6 c3d4 c5b4 c1d2 b4d2
b1d2 d7d5 e4d5 f6d5 d1b3 c6e7
!Scotch Game: Four Knights
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 g8f6 b1c3 f8b4 d4c6 b7c6 f1d3 d7d5
e4d5 c6d5 o-o o-o c1g5 c7c6
!Goering Gambit
e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 c2c3 d7d5 e4d5 d8d5 c3d4 c8g4 f1e2 f8b4
b1c3 g4f3 e2f3 d5c4
!Petrov Defence: Classical, 6...Nc6
e2e4 e7e5 g1f3 g8f6 f3e5 d7d6 e5f3 f6e4 d2d4 d6d5 f1d3 b8c6 o-o f8e7
c2c4 c6b4 d3e2 o-o b1c3 c8f5
!Petrov Defence: Classical, 6...Bd6
e2e4 e7e5 g1f3 g8f6 f3e5 d7d6 e5f3 f6e4 d2d4 d6d5 f1d3 f8d6 o-o o-o c2c4
c7c6 f1e1 c8f5 d1b3 d8d7
!Petrov Defence: 5.Nc3
e2e4 e7e5 g1f3 g8f6 f3e5 d7d6 e5f3 f6e4 b1c3 e4c3 d2c3 f8e7 c1e3 b8c6
d1d2 c8e6 o-o-o d8d7
!Petrov Defence: Steinitz, 3.d4
e2e4 e7e5 g1f3 g8f6 d2d4 f6e4 f1d3 d7d5 f3e5 b8d7 e5d7 c8d7 o-o f8d6
c2c4 c7c6 b1c3 e4c3 b2c3 d5c4
!Petrov Defence: 3...Nxe4 loses a pawn
e2e4 e7e5 g1f3 g8f6 f3e5 f6e4? d1e2 d8e7 e2e4 d7d6 d2d4 d6e5 d4e5 b8c6
!Petrov Defence: 3...Nxe4 and the queen trap
e2e4 e7e5 g1f3 g8f6 f3e5 f6e4? d1e2 e4f6? e5c6 f8e7 c6d8 e8d8
!Four Knights: Spanish, symmetrical
e2e4 e7e5 g1f3 b8c6 b1c3 g8f6 f1b5 f8b4 o-o o-o d2d3 d7d6 c1g5 b4c3 b2c3
d8e7 f1e1 c6d8 d3d4 d8e6
!Four Knights: Rubinstein
e2e4 e7e5 g1f3 b8c6 b1c3 g8f6 f1b5 c6d4 b5a4 f8c5 f3e5 o-o e5d3 c5b6
e4e5 f6e8
!Four Knights: Scotch, 7...Qe7+
e2e4 e7e5 g1f3 b8c6 b1c3 g8f6 d2d4 e5d4 f3d4 f8b4 d4c6 b7c6 f1d3 d7d5
e4d5 d8e7 d1e2 e7e2 e1e2 c6d5
!Four Knights: Italian, fork trick
e2e4 e7e5 g1f3 b8c6 b1c3 g8f6 f1c4 f6e4 c3e4 d7d5 c4d3 d5e4 d3e4 f8d6
o-o o-o
!Four Knights: Glek
e2e4 e7e5 g1f3 b8c6 b1c3 g8f6 g2g3 f8c5 f1g2 d7d6 d2d3 o-o o-o a7a6 h2h3
h7h6
!Philidor Defence: Lion
e2e4 e7e5 g1f3 d7d6 d2d4 g8f6 b1c3 b8d7 f1c4 f8e7 o-o o-o f1e1 c7c6 a2a4
b7b6
!Philidor Defence: exchange
e2e4 e7e5 g1f3 d7d6 d2d4 e5d4 f3d4 g8f6 b1c3 f8e7 c1f4 o-o d1d2 d6d5
e4d5 f6d5
!Philidor Defence: Legal's mate
e2e4 e7e5 g1f3 d7d6 f1c4 c8g4 b1c3 g7g6? f3e5 g4d1? c4f7 e8e7 c3d5
!Open Game: early queen attack, 3...g6
e2e4 e7e5 d1h5 b8c6 f1c4 g7g6 h5f3 g8f6 g1e2 f8g7 b1c3 d7d6 d2d3 o-o
!King's Gambit: Kieseritzky
e2e4 e7e5 f2f4 e5f4 g1f3 g7g5 h2h4 g5g4 f3e5 g8f6 f1c4 d7d5 e4d5 f8d6
d2d4 o-o
!King's Gambit declined: Classical
e2e4 e7e5 f2f4 f8c5 g1f3 d7d6 c2c3 g8f6 d2d4 e5d4 c3d4 c5b4
!Vienna Game: 3.f4 d5
e2e4 e7e5 b1c3 g8f6 f2f4 d7d5 f4e5 f6e4 g1f3 f8e7 d2d4 o-o f1d3 f7f5
!Vienna Game: Frankenstein-Dracula
e2e4 e7e5 b1c3 g8f6 f1c4 f6e4 d1h5 e4d6 c4b3 b8c6 c3b5 g7g6 h5f3 f7f5
f3d5 d8e7 b5c7 e8d8 c7a8 b7b6
!Bishop's Opening
e2e4 e7e5 f1c4 g8f6 d2d3 c7c6 g1f3 d7d5 c4b3 f8d6 b1c3 d5e4 f3g5 o-o
g5e4 f6e4 c3e4 d6c7
!Ponziani Opening
e2e4 e7e5 g1f3 b8c6 c2c3 g8f6 d2d4 f6e4 d4d5 c6e7 f3e5 e7g6 e5g6 h7g6
d1e2 d8e7
!Centre Game
e2e4 e7e5 d2d4 e5d4 d1d4 b8c6 d4e3 g8f6 b1c3 f8b4 c1d2 o-o o-o-o f8e8
!Sicilian Najdorf: English attack
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e5 d4b3 c8e6
f2f3 f8e7 d1d2 o-o o-o-o b8d7
!Sicilian Najdorf: English attack, 6...e6
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e6 f2f3 b7b5
g2g4 h7h6 d1d2 b8d7 o-o-o c8b7
!Sicilian Najdorf: 6.Be3 Ng4
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 f6g4 e3g5 h7h6
g5h4 g7g5 h4g3 f8g7 h2h3 g4e5
!Sicilian Najdorf: 6.Bg5 e6 7.f4 Be7
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1g5 e7e6 f2f4 f8e7
d1f3 d8c7 o-o-o b8d7 g2g4 b7b5
!Sicilian Najdorf: Poisoned pawn
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1g5 e7e6 f2f4 d8b6
d1d2 b6b2 a1b1 b2a3 f4f5 b8c6
!Sicilian Najdorf: 6.Bg5 Nbd7
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1g5 b8d7 f2f4 d8c7
d1f3 b7b5
!Sicilian Najdorf: Opocensky, 6.Be2
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 f1e2 e7e5 d4b3 f8e7
o-o o-o c1e3 c8e6 d1d2 b8d7
!Sicilian Najdorf: Adams attack, 6.h3
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 h2h3 e7e5 d4e2 h7h5
g2g3 c8e6 f1g2 b7b5
!Sicilian Najdorf: Fischer-Sozin, 6.Bc4
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 f1c4 e7e6 c4b3 b7b5
o-o f8e7 d1f3 d8c7 f3g3 o-o
!Sicilian Najdorf: Amsterdam, 6.f4
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 f2f4 e7e5 d4f3 b8d7
a2a4 f8e7 f1d3 o-o o-o
!Sicilian Najdorf: 6.g3
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 g2g3 e7e5 d4e2 f8e7
f1g2 o-o o-o b7b5
!Sicilian Dragon: Yugoslav attack, 9.Bc4
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 c1e3 f8g7 f2f3 o-o
d1d2 b8c6 f1c4 c8d7 o-o-o a8c8
!Sicilian Dragon: Yugoslav attack, 9...Ne5
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 c1e3 f8g7 f2f3 o-o
d1d2 b8c6 f1c4 c8d7 o-o-o c6e5
!Sicilian Dragon: Yugoslav attack, 9.O-O-O d5
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 c1e3 f8g7 f2f3 o-o
d1d2 b8c6 o-o-o d6d5 e4d5 f6d5
!Sicilian Dragon: Yugoslav attack, 9.g4
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 c1e3 f8g7 f2f3 o-o
d1d2 b8c6 g2g4 c8e6
!Sicilian Dragon: Classical
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 f1e2 f8g7 o-o o-o c1e3
b8c6 d4b3 c8e6 f2f4 d8c8
!Sicilian Accelerated Dragon: Maroczy bind
e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g7g6 c2c4 g8f6 b1c3 d7d6 f1e2 c6d4
d1d4 f8g7 c1e3 o-o d4d2 c8e6
!Sicilian Accelerated Dragon: 5.Nc3
e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g7g6 b1c3 f8g7 c1e3 g8f6 f1c4 o-o
c4b3 d7d6 f2f3 c8d7 d1d2 c6d4
!Sicilian Scheveningen: Keres attack
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e6 g2g4 h7h6 h2h4 b8c6
h1g1 h6h5 g4h5 f6h5 c1g5 h5f6
!Sicilian Scheveningen: Classical
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e6 f1e2 f8e7 o-o o-o f2f4
b8c6 c1e3 a7a6 a2a4 d8c7
!Sicilian Scheveningen: English attack
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e6 c1e3 a7a6 f2f3 b7b5
d1d2 b8d7 g2g4 h7h6 o-o-o c8b7
!Sicilian Classical: Velimirovic attack
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 b8c6 f1c4 e7e6 c1e3 f8e7
d1e2 a7a6 o-o-o d8c7 c4b3 o-o
!Sicilian Classical: Richter-Rauzer, 7...a6
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 b8c6 c1g5 e7e6 d1d2 a7a6
o-o-o c8d7 f2f4 b7b5 g5f6 g7f6
!Sicilian Classical: Richter-Rauzer, 7...Be7
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 b8c6 c1g5 e7e6 d1d2 f8e7
o-o-o o-o d4b3 a7a6 g5f6 g7f6
!Sicilian Classical: Boleslavsky
e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 b8c6 f1e2 e7e5 d4b3 f8e7
o-o o-o c1e3 c8e6
!Sicilian Sveshnikov: 9.Bxf6 gxf6
e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e5 d4b5 d7d6 c1g5 a7a6
b5a3 b7b5 g5f6 g7f6 c3d5 f6f5
!Sicilian Sveshnikov: 9.Nd5 Be7
e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e5 d4b5 d7d6 c1g5 a7a6
b5a3 b7b5 c3d5 f8e7 g5f6 e7f6
!Sicilian Sveshnikov: 7.Nd5
e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e5 d4b5 d7d6 c3d5 f6d5
e4d5 c6b8 c2c4 f8e7 f1e2 o-o
!Sicilian Kalashnikov
e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 e7e5 d4b5 d7d6 b1c3 a7a6 b5a3 b7b5
c3d5 g8e7 c2c4 c6d4
!Sicilian Taimanov: English attack
e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 b8c6 b1c3 d8c7 c1e3 a7a6 d1d2 g8f6
o-o-o f8b4 f2f3 c6e5 d4b3 b7b5
!Sicilian Taimanov: 6.Be2
e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 b8c6 b1c3 d8c7 f1e2 a7a6 o-o g8f6
c1e3 f8b4 c3a4 b4e7 c2c4 o-o
!Sicilian Taimanov: 5.Nb5
e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 b8c6 d4b5 d7d6 c2c4 g8f6 b1c3 a7a6
b5a3 f8e7 f1e2 o-o o-o b7b6
!Sicilian Four Knights
e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 g8f6 b1c3 b8c6 d4b5 f8b4 a2a3 b4c3
b5c3 d7d5 e4d5 e6d5 f1d3 o-o
!Sicilian Kan: 5.Bd3
e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 a7a6 f1d3 f8c5 d4b3 c5a7 d1e2 b8c6
c1e3 d7d6
!Sicilian Kan: Maroczy bind
e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 a7a6 c2c4 g8f6 b1c3 d8c7 a2a3 b7b6
f1e2 c8b7 o-o d7d6
!Sicilian Alapin: 2...Nf6
e2e4 c7c5 c2c3 g8f6 e4e5 f6d5 d2d4 c5d4 g1f3 b8c6 c3d4 d7d6 f1c4 d5b6
c4b5 d6e5 f3e5 c8d7
!Sicilian Alapin: 2...Nf6, 5...e6
e2e4 c7c5 c2c3 g8f6 e4e5 f6d5 d2d4 c5d4 g1f3 e7e6 c3d4 d7d6 f1c4 d5b6
c4b3 d6e5 f3e5 b8c6
!Sicilian Alapin: 2...Nf6 4.Nf3
e2e4 c7c5 c2c3 g8f6 e4e5 f6d5 g1f3 b8c6 f1c4 d5b6 c4b3 c5c4 b3c2 d8c7
d1e2 g7g5
!Sicilian Alapin: 2...d5
e2e4 c7c5 c2c3 d7d5 e4d5 d8d5 d2d4 g8f6 g1f3 c8g4 f1e2 e7e6 o-o b8c6
c1e3 c5d4 c3d4 f8e7 b1c3 d5a5
!Sicilian Alapin: 2...e6
e2e4 c7c5 c2c3 e7e6 d2d4 d7d5 e4d5 e6d5 g1f3 b8c6 f1b5 f8d6 d4c5 d6c5
o-o g8e7
!Sicilian Closed
e2e4 c7c5 b1c3 b8c6 g2g3 g7g6 f1g2 f8g7 d2d3 d7d6 c1e3 e7e5 d1d2 g8e7
!Sicilian Grand Prix attack
e2e4 c7c5 b1c3 b8c6 f2f4 g7g6 g1f3 f8g7 f1b5 c6d4 o-o a7a6 b5d3 d7d6
!Sicilian Rossolimo
e2e4 c7c5 g1f3 b8c6 f1b5 g7g6 b5c6 d7c6 d2d3 f8g7 h2h3 g8f6 b1c3 o-o
c1e3 b7b6 d1d2 e7e5
!Sicilian Rossolimo: 3...e6
e2e4 c7c5 g1f3 b8c6 f1b5 e7e6 o-o g8e7 f1e1 a7a6 b5f1 d7d5 e4d5 e7d5
d2d4 c5d4
!Sicilian Moscow: 3...Bd7
e2e4 c7c5 g1f3 d7d6 f1b5 c8d7 b5d7 d8d7 c2c4 b8c6 b1c3 g8f6 d2d4 c5d4
f3d4 g7g6
!Sicilian Moscow: 3...Nd7
e2e4 c7c5 g1f3 d7d6 f1b5 b8d7 d2d4 g8f6 b1c3 c5d4 d1d4 e7e5 d4d3 h7h6
c1e3 f8e7
!Sicilian Smith-Morra gambit
e2e4 c7c5 d2d4 c5d4 c2c3 d4c3 b1c3 b8c6 g1f3 d7d6 f1c4 e7e6 o-o g8f6
d1e2 f8e7 f1d1 e6e5
!Sicilian: King's Indian attack
e2e4 c7c5 g1f3 e7e6 d2d3 b8c6 g2g3 d7d5 b1d2 g8f6 f1g2 f8e7 o-o o-o f1e1
b7b5
!French Winawer: poisoned pawn
e2e4 e7e6 d2d4 d7d5 b1c3 f8b4 e4e5 c7c5 a2a3 b4c3 b2c3 g8e7 d1g4 d8c7
g4g7 h8g8 g7h7 c5d4 g1e2 b8c6
!French Winawer: 7.Nf3
e2e4 e7e6 d2d4 d7d5 b1c3 f8b4 e4e5 c7c5 a2a3 b4c3 b2c3 g8e7 g1f3 b7b6
f1b5 c8d7 b5d3 d7a4 h2h4 h7h6
!French Winawer: 6...Qa5
e2e4 e7e6 d2d4 d7d5 b1c3 f8b4 e4e5 c7c5 a2a3 b4c3 b2c3 d8a5 c1d2 a5a4
d1g4 e8f8
!French Winawer: 4.exd5
e2e4 e7e6 d2d4 d7d5 b1c3 f8b4 e4d5 e6d5 f1d3 g8e7 d1h5 b8c6 a2a3 b4c3
b2c3 c8e6
!French Classical: Steinitz
e2e4 e7e6 d2d4 d7d5 b1c3 g8f6 e4e5 f6d7 f2f4 c7c5 g1f3 b8c6 c1e3 c5d4
f3d4 f8c5 d1d2 o-o o-o-o a7a6
!French Classical: 5.Nce2
e2e4 e7e6 d2d4 d7d5 b1c3 g8f6 e4e5 f6d7 c3e2 c7c5 c2c3 b8c6 f2f4 d8b6
g1f3 f7f6
!French Classical: MacCutcheon
e2e4 e7e6 d2d4 d7d5 b1c3 g8f6 c1g5 f8b4 e4e5 h7h6 g5d2 b4c3 b2c3 f6e4
d1g4 g7g6 f1d3 e4d2 e1d2 c7c5
!French Classical: Burn
e2e4 e7e6 d2d4 d7d5 b1c3 g8f6 c1g5 d5e4 c3e4 f8e7 g5f6 e7f6 g1f3 b8d7
d1d2 o-o o-o-o b7b6
!French Classical: 4.Bg5 Be7
e2e4 e7e6 d2d4 d7d5 b1c3 g8f6 c1g5 f8e7 e4e5 f6d7 g5e7 d8e7 f2f4 o-o
g1f3 c7c5 d1d2 b8c6 o-o-o c5c4
!French Rubinstein
e2e4 e7e6 d2d4 d7d5 b1c3 d5e4 c3e4 b8d7 g1f3 g8f6 e4f6 d7f6 f1d3 c7c5
d4c5 f8c5 d1e2 o-o c1g5 b7b6
!French Rubinstein: Fort Knox
e2e4 e7e6 d2d4 d7d5 b1c3 d5e4 c3e4 c8d7 g1f3 d7c6 f1d3 b8d7 o-o g8f6
e4g3 f8e7
!French Tarrasch: 3...c5 4.exd5 Qxd5
e2e4 e7e6 d2d4 d7d5 b1d2 c7c5 e4d5 d8d5 g1f3 c5d4 f1c4 d5d6 o-o g8f6
d2b3 b8c6 b3d4 c6d4 f3d4 a7a6
!French Tarrasch: 3...c5 4.exd5 exd5
e2e4 e7e6 d2d4 d7d5 b1d2 c7c5 e4d5 e6d5 g1f3 b8c6 f1b5 f8d6 o-o g8e7
d4c5 d6c5 d2b3 c5d6
!French Tarrasch: 3...Nf6
e2e4 e7e6 d2d4 d7d5 b1d2 g8f6 e4e5 f6d7 f1d3 c7c5 c2c3 b8c6 g1e2 c5d4
c3d4 f7f6 e5f6 d7f6 d2f3 f8d6
!French Tarrasch: 3...Be7
e2e4 e7e6 d2d4 d7d5 b1d2 f8e7 g1f3 g8f6 e4e5 f6d7 f1d3 c7c5 c2c3 b8c6
o-o g7g5
!French Advance: 5...Qb6 6.a3
e2e4 e7e6 d2d4 d7d5 e4e5 c7c5 c2c3 b8c6 g1f3 d8b6 a2a3 c5c4 b1d2 c6a5
f1e2 c8d7 o-o g8e7
!French Advance: 5...Bd7
e2e4 e7e6 d2d4 d7d5 e4e5 c7c5 c2c3 b8c6 g1f3 c8d7 f1e2 g8e7 b1a3 c5d4
c3d4 e7f5 a3c2 d8b6 o-o
!French Advance: Milner-Barry gambit
e2e4 e7e6 d2d4 d7d5 e4e5 c7c5 c2c3 b8c6 g1f3 d8b6 f1d3 c5d4 c3d4 c8d7
o-o c6d4 f3d4 b6d4 b1c3 a7a6
!French Exchange
e2e4 e7e6 d2d4 d7d5 e4d5 e6d5 g1f3 g8f6 f1d3 f8d6 o-o o-o c1g5 c8g4 b1d2
b8d7 c2c3 c7c6 d1c2 d8c7
!French: King's Indian attack
e2e4 e7e6 d2d3 d7d5 b1d2 g8f6 g1f3 c7c5 g2g3 b8c6 f1g2 f8e7 o-o o-o f1e1
b7b5 e4e5 f6d7
!Caro-Kann Classical: 4...Bf5, 10...e6
e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 c8f5 e4g3 f5g6 h2h4 h7h6 g1f3 b8d7
h4h5 g6h7 f1d3 h7d3 d1d3 e7e6
!Caro-Kann Classical: 4...Bf5, 10...Ngf6
e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 c8f5 e4g3 f5g6 h2h4 h7h6 g1f3 b8d7
h4h5 g6h7 f1d3 h7d3 d1d3 g8f6
!Caro-Kann Classical: 3.Nd2, 10...Qc7
e2e4 c7c6 d2d4 d7d5 b1d2 d5e4 d2e4 c8f5 e4g3 f5g6 h2h4 h7h6 g1f3 b8d7
h4h5 g6h7 f1d3 h7d3 d1d3 d8c7
!Caro-Kann Karpov: 5.Ng5
e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 b8d7 e4g5 g8f6 f1d3 e7e6 g1f3 f8d6
d1e2 h7h6 g5e4 f6e4 e2e4 d8c7
!Caro-Kann Karpov: 5.Qe2 and the smothered mate
e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 b8d7 d1e2 g8f6? e4d6
!Caro-Kann Karpov: 5.Bc4
e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 b8d7 f1c4 g8f6 e4g5 e7e6 d1e2 d7b6
c4d3 h7h6 g5f3 c6c5
!Caro-Kann Bronstein-Larsen
e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 g8f6 e4f6 e7f6 c2c3 f8d6 f1d3 o-o
d1c2 f8e8 g1e2 h7h6
!Caro-Kann Advance: Short system
e2e4 c7c6 d2d4 d7d5 e4e5 c8f5 g1f3 e7e6 f1e2 c6c5 c1e3 c5d4 f3d4 g8e7
c2c4 b8c6 d1a4
!Caro-Kann Advance: 4.Nf3 Nd7
e2e4 c7c6 d2d4 d7d5 e4e5 c8f5 g1f3 e7e6 f1e2 b8d7 o-o g8e7 b1d2 h7h6
d2b3 g7g5
!Caro-Kann Advance: Bayonet, 4.Nc3 e6 5.g4
e2e4 c7c6 d2d4 d7d5 e4e5 c8f5 b1c3 e7e6 g2g4 f5g6 g1e2 c6c5 h2h4 h7h5
e2f4 g6h7 f4h5 c5d4
!Caro-Kann Advance: 3...c5
e2e4 c7c6 d2d4 d7d5 e4e5 c6c5 d4c5 b8c6 g1f3 c8g4 f1b5 d8a5 b1c3 e7e6
c1e3 g8e7
!Caro-Kann Panov: 5...e6
e2e4 c7c6 d2d4 d7d5 e4d5 c6d5 c2c4 g8f6 b1c3 e7e6 g1f3 f8e7 c4d5 f6d5
f1d3 b8c6 o-o o-o f1e1 e7f6
!Caro-Kann Panov: 5...Nc6
e2e4 c7c6 d2d4 d7d5 e4d5 c6d5 c2c4 g8f6 b1c3 b8c6 c1g5 d5c4 d4d5 c6e5
d1d4 h7h6 g5f4 e5g6
!Caro-Kann Exchange
e2e4 c7c6 d2d4 d7d5 e4d5 c6d5 f1d3 b8c6 c2c3 g8f6 c1f4 c8g4 d1b3 d8d7
b1d2 e7e6 g1f3 g4f3 d2f3 f8d6
!Caro-Kann Two Knights
e2e4 c7c6 b1c3 d7d5 g1f3 c8g4 h2h3 g4f3 d1f3 e7e6 d2d3 g8f6 c1d2 b8d7
g2g4 f8b4
!Caro-Kann Fantasy
e2e4 c7c6 d2d4 d7d5 f2f3 d5e4 f3e4 e7e5 g1f3 e5d4 f1c4 g8f6 o-o f8e7
!Pirc Defence: Austrian attack, 6...Na6
e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 f2f4 f8g7 g1f3 o-o f1d3 b8a6 o-o c7c5 d4d5
a6c7
!Pirc Defence: Austrian attack, 5...c5
e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 f2f4 f8g7 g1f3 c7c5 d4c5 d8a5 f1d3 a5c5
d1e2 o-o c1e3 c5a5 o-o
!Pirc Defence: Classical
e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 g1f3 f8g7 f1e2 o-o o-o c7c6 a2a4 b8d7 h2h3
e7e5 d4e5 d6e5
!Pirc Defence: 150 attack
e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 c1e3 c7c6 d1d2 b7b5 f2f3 b8d7 g2g4 h7h6
h2h4
!Pirc Defence: Be3 and Bh6
e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 c1e3 f8g7 d1d2 c7c6 e3h6 g7h6 d2h6 d8a5
!Pirc Defence: Byrne
e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 c1g5 f8g7 d1d2 h7h6 g5h4 c7c6 f2f3 b7b5
!Modern Defence: 4.Be3 a6
e2e4 g7g6 d2d4 f8g7 b1c3 d7d6 c1e3 a7a6 d1d2 b8d7 f2f4 b7b5 g1f3 c8b7
f1d3 c7c5
!Modern Defence: Gurgenidze
e2e4 g7g6 d2d4 f8g7 b1c3 c7c6 f2f4 d7d5 e4e5 h7h5 g1f3 c8g4 f1e2 g8h6
!Modern Defence: 3.Nf3 d6 4.Bc4
e2e4 g7g6 d2d4 f8g7 g1f3 d7d6 f1c4 g8f6 d1e2 o-o o-o c8g4 e4e5 d6e5 d4e5
f6d7
!Alekhine Defence: Four pawns attack
e2e4 g8f6 e4e5 f6d5 d2d4 d7d6 c2c4 d5b6 f2f4 d6e5 f4e5 b8c6 c1e3 c8f5
b1c3 e7e6 g1f3 f8e7 d4d5 e6d5
!Alekhine Defence: Modern, 4...Bg4
e2e4 g8f6 e4e5 f6d5 d2d4 d7d6 g1f3 c8g4 f1e2 e7e6 o-o f8e7 h2h3 g4h5
c2c4 d5b6 b1c3 o-o c1e3 d6d5
!Alekhine Defence: Modern, 4...g6
e2e4 g8f6 e4e5 f6d5 d2d4 d7d6 g1f3 g7g6 f1c4 d5b6 c4b3 f8g7 d1e2 b8c6
o-o o-o h2h3 d6d5
!Alekhine Defence: Modern, 4...dxe5
e2e4 g8f6 e4e5 f6d5 d2d4 d7d6 g1f3 d6e5 f3e5 c7c6 f1e2 c8f5 o-o b8d7
e5f3 e7e6 c2c4 d5f6
!Alekhine Defence: Exchange
e2e4 g8f6 e4e5 f6d5 d2d4 d7d6 c2c4 d5b6 e5d6 c7d6 b1c3 g7g6 c1e3 f8g7
a1c1 o-o b2b3 e7e5
!Alekhine Defence: 2.Nc3 d5 3.e5
e2e4 g8f6 b1c3 d7d5 e4e5 f6d7 d2d4 e7e6 f2f4 c7c5 g1f3 b8c6 c1e3
!Alekhine Defence: 2.Nc3 d5 3.exd5
e2e4 g8f6 b1c3 d7d5 e4d5 f6d5 f1c4 d5b6 c4b3 b8c6 g1f3 e7e5 d2d3 f8c5
!Scandinavian Defence: 3...Qa5, 6.Bc4
e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 g8f6 g1f3 c7c6 f1c4 c8f5 c1d2 e7e6
d1e2 f8b4 o-o-o b8d7
!Scandinavian Defence: 3...Qa5, 5...Bf5
e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 g8f6 g1f3 c8f5 c1d2 c7c6 f1c4 e7e6
c3d5 a5d8 d5f6 d8f6
!Scandinavian Defence: 3...Qa5, 5...c6 6.Bc4 Bg4
e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 c7c6 g1f3 g8f6 f1c4 c8g4 h2h3 g4h5
g2g4 h5g6 f3e5 e7e6 h3h4 b8d7
!Scandinavian Defence: 3...Qd6
e2e4 d7d5 e4d5 d8d5 b1c3 d5d6 d2d4 g8f6 g1f3 a7a6 g2g3 c8g4 f1g2 b8c6
o-o o-o-o
!Scandinavian Defence: 3...Qd8
e2e4 d7d5 e4d5 d8d5 b1c3 d5d8 d2d4 g8f6 g1f3 c8g4 h2h3 g4f3 d1f3 c7c6
c1e3 e7e6 f1d3 b8d7 o-o-o
!Scandinavian Defence: 2...Nf6 3.d4
e2e4 d7d5 e4d5 g8f6 d2d4 f6d5 g1f3 g7g6 c2c4 d5b6 b1c3 f8g7 h2h3 o-o
c1e3 b8c6 d1d2 e7e5 d4d5 c6e7
!Scandinavian Defence: 2...Nf6 3.Bb5+
e2e4 d7d5 e4d5 g8f6 f1b5 c8d7 b5c4 d7g4 f2f3 g4f5 b1c3 b8d7 d1e2 d7b6
!Nimzowitsch Defence: 1...Nc6
e2e4 b8c6 g1f3 d7d6 d2d4 g8f6 b1c3 c8g4 c1e3 e7e6 h2h3 g4h5 f1d3 d6d5
!Queen's Gambit Accepted: Classical, 7.dxc5
d2d4 d7d5 c2c4 d5c4 g1f3 g8f6 e2e3 e7e6 f1c4 c7c5 o-o a7a6 d4c5 d8d1
f1d1 f8c5 g1f1 b7b5 c4e2 c8b7
!Queen's Gambit Accepted: Classical, 7.Qe2
d2d4 d7d5 c2c4 d5c4 g1f3 g8f6 e2e3 e7e6 f1c4 c7c5 o-o a7a6 d1e2 b7b5
c4b3 c8b7 f1d1 b8d7 b1c3 d8c7
!Queen's Gambit Accepted: 3.e4 e5
d2d4 d7d5 c2c4 d5c4 e2e4 e7e5 g1f3 e5d4 f1c4 b8c6 o-o c8e6 c4e6 f7e6
d1b3 d8d7
!Queen's Gambit Accepted: 3.e4 Nf6
d2d4 d7d5 c2c4 d5c4 e2e4 g8f6 e4e5 f6d5 f1c4 d5b6 c4b3 b8c6 g1e2 c8f5
b1c3 e7e6 o-o d8d7
!Queen's Gambit Accepted: 3...a6
d2d4 d7d5 c2c4 d5c4 g1f3 a7a6 e2e3 c8g4 f1c4 e7e6 h2h3 g4h5 b1c3 g8f6
o-o b8c6 c4e2 f8d6
!Queen's Gambit Accepted: 4...Bg4
d2d4 d7d5 c2c4 d5c4 g1f3 g8f6 e2e3 c8g4 f1c4 e7e6 h2h3 g4h5 b1c3 b8d7
o-o f8d6 e3e4 e6e5
!Queen's Gambit Accepted: holding the pawn with b5
d2d4 d7d5 c2c4 d5c4 e2e3 b7b5? a2a4 c7c6 a4b5 c6b5 d1f3 b8c6 f3c6 c8d7
c6e4
!Queen's Gambit Declined: Orthodox, Capablanca freeing
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 o-o g1f3 b8d7 a1c1 c7c6
f1d3 d5c4 d3c4 f6d5 g5e7 d8e7
!Queen's Gambit Declined: Tartakower
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 o-o g1f3 h7h6 g5h4 b7b6
c4d5 f6d5 h4e7 d8e7 c3d5 e6d5
!Queen's Gambit Declined: Lasker defence
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 o-o g1f3 h7h6 g5h4 f6e4
h4e7 d8e7 c4d5 e4c3 b2c3 e6d5
!Queen's Gambit Declined: Exchange, Nge2
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c4d5 e6d5 c1g5 c7c6 e2e3 f8e7 f1d3 b8d7
d1c2 o-o g1e2 f8e8 o-o d7f8
!Queen's Gambit Declined: Exchange, Nf3
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c4d5 e6d5 c1g5 f8e7 e2e3 c7c6 d1c2 b8d7
f1d3 o-o g1f3 f8e8 o-o d7f8
!Queen's Gambit Declined: 5.Bf4
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 g1f3 f8e7 c1f4 o-o e2e3 c7c5 d4c5 e7c5
a2a3 b8c6 d1c2 d8a5 a1d1 f8d8
!Queen's Gambit Declined: Ragozin
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 g1f3 f8b4 c1g5 b8d7 c4d5 e6d5 e2e3 c7c5
f1d3 d8a5 d1c2 c5c4 d3f5 o-o
!Queen's Gambit Declined: Vienna
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 g1f3 d5c4 e2e4 f8b4 c1g5 c7c5 f1c4 c5d4
f3d4 b4c3 b2c3 d8a5
!Queen's Gambit Declined: Tarrasch
d2d4 d7d5 c2c4 e7e6 b1c3 c7c5 c4d5 e6d5 g1f3 b8c6 g2g3 g8f6 f1g2 f8e7
o-o o-o c1g5 c5d4 f3d4 h7h6
!Queen's Gambit Declined: Semi-Tarrasch
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 g1f3 c7c5 c4d5 f6d5 e2e4 d5c3 b2c3 c5d4
c3d4 f8b4 c1d2 b4d2 d1d2 o-o
!Queen's Gambit Declined: Cambridge Springs
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 b8d7 e2e3 c7c6 g1f3 d8a5 f3d2 f8b4
d1c2 o-o f1e2 e6e5
!Queen's Gambit Declined: Elephant trap
d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 b8d7 c4d5 e6d5 c3d5? f6d5 g5d8 f8b4
d1d2 b4d2 e1d2 e8d8
!Queen's Gambit Declined: Catalan setup
d2d4 d7d5 c2c4 e7e6 g1f3 g8f6 g2g3 f8e7 f1g2 o-o o-o d5c4 d1c2 a7a6
!Queen's Gambit: Albin countergambit
d2d4 d7d5 c2c4 e7e5 d4e5 d5d4 g1f3 b8c6 g2g3 c8e6 b1d2 d8d7 f1g2 o-o-o
o-o
!Queen's Gambit: Albin countergambit, 4.e3
d2d4 d7d5 c2c4 e7e5 d4e5 d5d4 e2e3? f8b4 c1d2 d4e3 f2e3 d8h4 g2g3 h4e4
!Queen's Gambit: Chigorin defence
d2d4 d7d5 c2c4 b8c6 b1c3 d5c4 g1f3 g8f6 e2e4 c8g4 c1e3 e7e6 f1c4 f8b4
!Slav Defence: Czech, 6.e3
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 d5c4 a2a4 c8f5 e2e3 e7e6 f1c4 f8b4
o-o o-o d1e2 b8d7 e3e4 f5g6
!Slav Defence: Czech, 6.Ne5
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 d5c4 a2a4 c8f5 f3e5 b8d7 e5c4 d8c7
g2g3 e7e5 d4e5 d7e5 c1f4 f6d7
!Slav Defence: Exchange
d2d4 d7d5 c2c4 c7c6 c4d5 c6d5 b1c3 g8f6 c1f4 b8c6 e2e3 c8f5 g1f3 e7e6
f1b5 f8b4 f3e5 d8a5
!Slav Defence: Chebanenko
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 a7a6 e2e3 b7b5 b2b3 c8g4 f1e2 b8d7
o-o e7e6 h2h3 g4h5
!Slav Defence: 4.e3 Bf5
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 e2e3 c8f5 b1c3 e7e6 f3h4 f5g6 h4g6 h7g6
f1d3 b8d7 o-o f8d6
!Slav Defence: Schlechter
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 e2e3 g7g6 b1c3 f8g7 f1e2 o-o o-o c8g4
!Slav Defence: 3.Nc3 a6
d2d4 d7d5 c2c4 c7c6 b1c3 g8f6 e2e3 a7a6 d1c2 b7b5 b2b3 c8g4 g1e2 b8d7
h2h3 g4h5 e2f4 h5g6
!Semi-Slav: Meran
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 e2e3 b8d7 f1d3 d5c4 d3c4 b7b5
c4d3 c8b7 o-o a7a6 e3e4 c6c5
!Semi-Slav: Meran, 8...Bb7 9.e4 b4
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 e2e3 b8d7 f1d3 d5c4 d3c4 b7b5
c4d3 c8b7 e3e4 b5b4 c3a4 c6c5
!Semi-Slav: 6.Qc2
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 e2e3 b8d7 d1c2 f8d6 f1d3 o-o o-o
d5c4 d3c4 b7b5 c4e2 c8b7
!Semi-Slav: Botvinnik
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 c1g5 d5c4 e2e4 b7b5 e4e5 h7h6
g5h4 g7g5 f3g5 h6g5 h4g5 b8d7
!Semi-Slav: Moscow
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 c1g5 h7h6 g5f6 d8f6 e2e3 b8d7
f1d3 d5c4 d3c4 g7g6 o-o f8g7
!Semi-Slav: Anti-Moscow gambit
d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 c1g5 h7h6 g5h4 d5c4 e2e4 g7g5
h4g3 b7b5 f1e2 c8b7 o-o b8d7
!King's Indian: Classical, Mar del Plata
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 o-o f1e2 e7e5 o-o b8c6 d4d5
c6e7 f3e1 f6d7 e1d3 f7f5
!King's Indian: Classical, Bayonet attack
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 o-o f1e2 e7e5 o-o b8c6 d4d5
c6e7 b2b4 f6h5 f1e1 f7f5
!King's Indian: Classical, 7...exd4
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 o-o f1e2 e7e5 o-o e5d4 f3d4
f8e8 f2f3 c7c6 g1h1 d6d5
!King's Indian: Classical, 7...Na6
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 o-o f1e2 e7e5 o-o b8a6 c1e3
f6g4 e3g5 d8e8 h2h3 h7h6
!King's Indian: Petrosian system
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 o-o f1e2 e7e5 d4d5 a7a5
c1g5 h7h6 g5h4 b8a6 f3d2 d8e8
!King's Indian: Gligoric system
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 o-o f1e2 e7e5 c1e3 f6g4
e3g5 f7f6 g5h4 b8c6 d4d5 c6e7
!King's Indian: Exchange
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 o-o f1e2 e7e5 d4e5 d6e5
d1d8 f8d8 c1g5 d8e8 c3d5 f6d5
!King's Indian: Saemisch, 6...e5
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 f2f3 o-o c1e3 e7e5 d4d5 f6h5
d1d2 f7f5 o-o-o b8d7 f1d3 d7c5
!King's Indian: Saemisch, 6...c5
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 f2f3 o-o c1e3 c7c5 g1e2 b8c6
d4d5 c6e5 e2g3 e7e6 f1e2 e6d5
!King's Indian: Four pawns attack
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 f2f4 o-o g1f3 c7c5 d4d5 e7e6
f1e2 e6d5 c4d5 f8e8 e4e5 d6e5
!King's Indian: Averbakh
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 f1e2 o-o c1g5 c7c5 d4d5 e7e6
d1d2 e6d5 e4d5 f8e8 g1f3 c8g4
!King's Indian: Makogonov
d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 h2h3 o-o g1f3 e7e5 d4d5 a7a5
c1g5 b8a6
!King's Indian: Fianchetto, classical
d2d4 g8f6 c2c4 g7g6 g1f3 f8g7 g2g3 o-o f1g2 d7d6 o-o b8d7 b1c3 e7e5 e2e4
c7c6 h2h3 d8b6
!King's Indian: Fianchetto, Panno
d2d4 g8f6 c2c4 g7g6 g1f3 f8g7 g2g3 o-o f1g2 d7d6 o-o b8c6 b1c3 a7a6 d4d5
c6a5 f3d2 c7c5 d1c2 a8b8
!Nimzo-Indian: Rubinstein, main line
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 e2e3 o-o f1d3 d7d5 g1f3 c7c5 o-o b8c6 a2a3
b4c3 b2c3 d5c4 d3c4 d8c7
!Nimzo-Indian: Rubinstein, 4...b6
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 e2e3 b7b6 g1e2 c8a6 a2a3 b4e7 e2g3 d7d5
c4d5 a6f1 e1f1 e6d5
!Nimzo-Indian: Huebner
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 e2e3 c7c5 f1d3 b8c6 g1f3 b4c3 b2c3 d7d6
e3e4 e6e5 d4d5 c6e7
!Nimzo-Indian: Classical, 4...O-O
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 d1c2 o-o a2a3 b4c3 c2c3 b7b6 c1g5 c8b7
f2f3 h7h6 g5h4 d7d5 e2e3 b8d7
!Nimzo-Indian: Classical, 4...d5
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 d1c2 d7d5 c4d5 e6d5 c1g5 h7h6 g5h4 c7c5
d4c5 g7g5 h4g3 f6e4 e2e3 d8a5
!Nimzo-Indian: Classical, 4...c5
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 d1c2 c7c5 d4c5 o-o a2a3 b4c5 g1f3 b7b6
c1g5 c8b7 e2e3 c5e7
!Nimzo-Indian: Saemisch
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 a2a3 b4c3 b2c3 c7c5 f2f3 d7d5 c4d5 f6d5
d4c5 f7f5
!Nimzo-Indian: 4.f3
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 f2f3 d7d5 a2a3 b4c3 b2c3 c7c5 c4d5 f6d5
d4c5 d8a5 e2e4 d5e7
!Nimzo-Indian: Romanishin, 4.Nf3 c5 5.g3
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 g1f3 c7c5 g2g3 c5d4 f3d4 o-o f1g2 d7d5
c4d5 f6d5 d1b3 d8b6
!Nimzo-Indian: Leningrad
d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 c1g5 h7h6 g5h4 c7c5 d4d5 d7d6 e2e3 b4c3
b2c3 e6e5
!Queen's Indian: 4.g3 Ba6 5.b3
d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 g2g3 c8a6 b2b3 f8b4 c1d2 b4e7 f1g2 c7c6
d2c3 d7d5 f3e5 f6d7 e5d7 b8d7
!Queen's Indian: 4.g3 Bb7
d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 g2g3 c8b7 f1g2 f8e7 o-o o-o b1c3 f6e4 c1d2
e7f6 a1c1 d7d6
!Queen's Indian: 4.g3 Ba6 5.Qa4
d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 g2g3 c8a6 d1a4 c7c5 f1g2 a6b7 d4c5 b6c5
o-o f8e7 b1c3 o-o
!Queen's Indian: Petrosian
d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 a2a3 c8b7 b1c3 d7d5 c4d5 f6d5 d1c2 d5c3
b2c3 f8e7 e2e4 o-o f1d3 c7c5
!Queen's Indian: 4.e3
d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 e2e3 c8b7 f1d3 d7d5 o-o f8d6 b1c3 o-o b2b3
b8d7 c1b2 a7a6
!Queen's Indian: 4.Nc3 Bb4
d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 b1c3 f8b4 c1g5 c8b7 e2e3 h7h6 g5h4 g7g5
h4g3 f6e4 f3d2 e4c3 b2c3 d7d6
!Bogo-Indian: 4.Bd2 Qe7
d2d4 g8f6 c2c4 e7e6 g1f3 f8b4 c1d2 d8e7 g2g3 b8c6 b1c3 b4c3 d2c3 f6e4
a1c1 o-o f1g2 d7d6 d4d5 c6d8
!Bogo-Indian: 4.Nbd2
d2d4 g8f6 c2c4 e7e6 g1f3 f8b4 b1d2 b7b6 a2a3 b4d2 d1d2 c8b7 g2g3 o-o
f1g2 d7d6
!Catalan: Open, 5...a6
d2d4 g8f6 c2c4 e7e6 g2g3 d7d5 f1g2 f8e7 g1f3 o-o o-o d5c4 d1c2 a7a6 a2a4
c8d7 c2c4 d7c6 c1f4 c6d5
!Catalan: Open, 4...dxc4
d2d4 g8f6 c2c4 e7e6 g2g3 d7d5 g1f3 d5c4 f1g2 a7a6 o-o b7b5 f3e5 c7c6
a2a4 c8b7
!Catalan: Closed
d2d4 g8f6 c2c4 e7e6 g2g3 d7d5 f1g2 f8e7 g1f3 o-o o-o c7c6 d1c2 b7b6 c1f4
c8a6 b1d2 b8d7 f1d1
!Gruenfeld: Exchange, 7.Nf3
d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 c4d5 f6d5 e2e4 d5c3 b2c3 f8g7 g1f3 c7c5
a1b1 o-o f1e2 c5d4 c3d4 d8a5
!Gruenfeld: Exchange, 7.Bc4
d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 c4d5 f6d5 e2e4 d5c3 b2c3 f8g7 f1c4 c7c5
g1e2 b8c6 c1e3 o-o o-o c5d4
!Gruenfeld: Russian, Hungarian
d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 g1f3 f8g7 d1b3 d5c4 b3c4 o-o e2e4 a7a6
f1e2 b7b5 c4b3 c7c5 d4c5 c8b7
!Gruenfeld: Russian, Smyslov
d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 g1f3 f8g7 d1b3 d5c4 b3c4 o-o e2e4 c8g4
c1e3 f6d7 f1e2 d7b6 c4d3 b8c6
!Gruenfeld: 4.Bf4
d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 c1f4 f8g7 e2e3 c7c5 d4c5 d8a5 a1c1 d5c4
f1c4 o-o g1f3 a5c5 c4b3 b8c6
!Gruenfeld: Fianchetto
d2d4 g8f6 c2c4 g7g6 g2g3 d7d5 f1g2 f8g7 c4d5 f6d5 g1f3 o-o o-o d5b6 b1c3
b8c6 e2e3 f8e8
!Gruenfeld: 4.Bg5
d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 c1g5 f6e4 g5h4 e4c3 b2c3 d5c4 e2e3 c8e6
!Dutch: Leningrad, 7...Qe8
d2d4 f7f5 g2g3 g8f6 f1g2 g7g6 g1f3 f8g7 o-o o-o c2c4 d7d6 b1c3 d8e8 d4d5
a7a5
!Dutch: Leningrad, 7...c6
d2d4 f7f5 c2c4 g8f6 g2g3 g7g6 f1g2 f8g7 g1f3 o-o o-o d7d6 b1c3 c7c6 b2b3
b8a6 c1a3 d8e8
!Dutch: Stonewall
d2d4 e7e6 c2c4 f7f5 g2g3 g8f6 f1g2 d7d5 g1f3 c7c6 o-o f8d6 b2b3 d8e7
f3e5 o-o c1b2 c8d7 b1d2 d7e8
!Dutch: Classical
d2d4 f7f5 c2c4 g8f6 g2g3 e7e6 f1g2 f8e7 g1f3 o-o o-o d7d6 b1c3 d8e8 b2b3
a7a5 c1b2 b8a6
!Dutch: Staunton gambit
d2d4 f7f5 e2e4 f5e4 b1c3 g8f6 c1g5 b8c6 d4d5 c6e5 d1d4 e5f7 g5f6 e7f6
c3e4 f6f5
!Dutch: 2.Bg5 and the bishop mate
d2d4 f7f5 c1g5 h7h6 g5h4 g7g5 h4g3 f5f4 e2e3 h6h5 f1d3 h8h6? d1h5 h6h5
d3g6
!Dutch: 2.Bg5 g6
d2d4 f7f5 c1g5 g7g6 b1d2 f8g7 c2c3 g8f6 e2e4 f5e4 d2e4 o-o
!Benoni: Modern, classical
d2d4 g8f6 c2c4 c7c5 d4d5 e7e6 b1c3 e6d5 c4d5 d7d6 e2e4 g7g6 g1f3 f8g7
f1e2 o-o o-o f8e8 f3d2 b8a6
!Benoni: Modern, Taimanov
d2d4 g8f6 c2c4 c7c5 d4d5 e7e6 b1c3 e6d5 c4d5 d7d6 e2e4 g7g6 f2f4 f8g7
f1b5 f6d7 a2a4 o-o g1f3 b8a6
!Benoni: Modern, fianchetto
d2d4 g8f6 c2c4 c7c5 d4d5 e7e6 b1c3 e6d5 c4d5 d7d6 g1f3 g7g6 g2g3 f8g7
f1g2 o-o o-o f8e8 c1f4 a7a6
!Benoni: Benko gambit accepted
d2d4 g8f6 c2c4 c7c5 d4d5 b7b5 c4b5 a7a6 b5a6 c8a6 b1c3 d7d6 e2e4 a6f1
e1f1 g7g6 g2g3 f8g7 f1g2 o-o
!Benoni: Benko gambit, 4.Nf3
d2d4 g8f6 c2c4 c7c5 d4d5 b7b5 g1f3 b5b4 a2a3 e7e6 c1g5 h7h6 g5f6 d8f6
!Benoni: Czech
d2d4 g8f6 c2c4 c7c5 d4d5 e7e5 b1c3 d7d6 e2e4 f8e7 g1f3 o-o f1e2 b8d7 o-o
f6e8
!Budapest Gambit
d2d4 g8f6 c2c4 e7e5 d4e5 f6g4 c1f4 b8c6 g1f3 f8b4 b1d2 d8e7 e2e3 g4e5
f3e5 c6e5 f1e2 o-o o-o
!Old Indian
d2d4 g8f6 c2c4 d7d6 b1c3 b8d7 e2e4 e7e5 g1f3 c7c6 f1e2 f8e7 o-o o-o
!Englund Gambit: the queen trap
d2d4 e7e5 d4e5 b8c6 g1f3 d8e7 c1f4 e7b4 f4d2 b4b2 d2c3? f8b4 d1d2 b4c3
d2c3 b2c1
!Englund Gambit: 4.Qd5
d2d4 e7e5 d4e5 b8c6 g1f3 d8e7 d1d5 f7f6 e5f6 g8f6 d5b3 d7d5
!London System: against d5
d2d4 d7d5 c1f4 g8f6 e2e3 c7c5 c2c3 b8c6 b1d2 e7e6 g1f3 f8d6 f4g3 o-o
f1d3 b7b6 f3e5 c8b7
!London System: against the King's Indian
d2d4 g8f6 g1f3 g7g6 c1f4 f8g7 e2e3 o-o f1e2 d7d6 h2h3 c7c5 c2c3 b8c6 o-o
b7b6
!Colle System
d2d4 d7d5 g1f3 g8f6 e2e3 e7e6 f1d3 c7c5 c2c3 b8c6 b1d2 f8d6 o-o o-o d4c5
d6c5 e3e4 d8c7
!Trompowsky: 2...Ne4
d2d4 g8f6 c1g5 f6e4 g5f4 c7c5 f2f3 d8a5 c2c3 e4f6 d4d5 a5b6 e2e4 d7d6
!Trompowsky: 2...e6
d2d4 g8f6 c1g5 e7e6 e2e4 h7h6 g5f6 d8f6 b1c3 d7d6 d1d2 g7g5 o-o-o b8c6
!Torre attack
d2d4 g8f6 g1f3 e7e6 c1g5 c7c5 e2e3 h7h6 g5h4 c5d4 e3d4 f8e7 b1d2 d7d6
c2c3 b8c6 f1d3 o-o
!English: Four Knights, 4.g3 d5
c2c4 e7e5 b1c3 g8f6 g1f3 b8c6 g2g3 d7d5 c4d5 f6d5 f1g2 d5b6 o-o f8e7
d2d3 o-o a2a3 c8e6 b2b4 a7a5
!English: Four Knights, 4.e3
c2c4 e7e5 b1c3 g8f6 g1f3 b8c6 e2e3 f8b4 d1c2 o-o c3d5 f8e8 c2f5 d7d6
d5f6 g7f6 f5h5
!English: Four Knights, 4.e3 Bb4 Qc2 Bxc3
c2c4 g8f6 b1c3 e7e5 g1f3 b8c6 e2e3 f8b4 d1c2 b4c3 c2c3 d8e7 a2a3 a7a5
d2d3 d7d5
!English: Closed, Botvinnik setup
c2c4 e7e5 b1c3 b8c6 g2g3 g7g6 f1g2 f8g7 d2d3 d7d6 e2e4 g8e7 g1e2 o-o o-o
c8e6
!English: Reversed Sicilian, 2.g3
c2c4 e7e5 g2g3 g8f6 f1g2 d7d5 c4d5 f6d5 b1c3 d5b6 g1f3 b8c6 o-o f8e7
d2d3 o-o
!English: 2...Nf6 3.g3 Bb4
c2c4 e7e5 b1c3 g8f6 g2g3 f8b4 f1g2 o-o e2e4 b4c3 b2c3 c7c6 g1e2 d7d5
c4d5 c6d5 e4d5 f6d5
!English: Symmetrical, Botvinnik
c2c4 c7c5 b1c3 b8c6 g2g3 g7g6 f1g2 f8g7 g1f3 e7e6 o-o g8e7 d2d3 o-o c1d2
d7d5
!English: Symmetrical, Hedgehog
c2c4 c7c5 g1f3 g8f6 b1c3 e7e6 g2g3 b7b6 f1g2 c8b7 o-o f8e7 d2d4 c5d4
d1d4 d7d6 f1d1 a7a6 b2b3 b8d7
!English: Symmetrical, double fianchetto race
c2c4 c7c5 g2g3 g7g6 f1g2 f8g7 b1c3 b8c6 a2a3 a7a6 a1b1 a8b8 b2b4 c5b4
a3b4 b7b5 c4b5 a6b5
!English: Mikenas attack
c2c4 g8f6 b1c3 e7e6 e2e4 d7d5 e4e5 d5d4 e5f6 d4c3 b2c3 d8f6 d2d4 c7c5
g1f3 h7h6
!English: Caro-Kann setup
c2c4 c7c6 e2e4 d7d5 e4d5 c6d5 c4d5 g8f6 b1c3 f6d5 g1f3 b8c6 f1b5 e7e6
o-o f8e7 d2d4 o-o
!English: Anglo-Indian, King's Indian setup
c2c4 g8f6 g1f3 g7g6 g2g3 f8g7 f1g2 o-o o-o d7d6 b1c3 e7e5 d2d3 b8c6 a1b1
a7a5 a2a3 h7h6
!English: 1...e6 2.Nc3 d5 3.d4
c2c4 e7e6 b1c3 d7d5 d2d4 g8f6 c1g5 f8e7 e2e3 o-o g1f3 h7h6 g5h4 b7b6
!English: Symmetrical, 2.Nf3 Nc6
c2c4 c7c5 g1f3 b8c6 b1c3 e7e5 g2g3 g7g6 f1g2 f8g7 o-o g8e7 d2d3 o-o a2a3
d7d6 a1b1 a7a5
!Reti Opening: 2...d4
g1f3 d7d5 c2c4 d5d4 e2e3 b8c6 e3d4 c6d4 f3d4 d8d4 b1c3 g8f6 d2d3 e7e5
c1e3 d4d7
!Reti Opening: 2...e6
g1f3 d7d5 c2c4 e7e6 g2g3 g8f6 f1g2 f8e7 o-o o-o b2b3 c7c5 c1b2 b8c6 e2e3
b7b6 b1c3 c8b7
!Reti Opening: Slav setup
g1f3 d7d5 c2c4 c7c6 b2b3 g8f6 g2g3 c8f5 f1g2 e7e6 c1b2 b8d7 o-o h7h6
d2d3 f8e7 b1d2 o-o
!Reti Opening: accepted
g1f3 d7d5 c2c4 d5c4 e2e3 g8f6 f1c4 e7e6 o-o c7c5 b2b3 b8c6 c1b2 a7a6
a2a4 f8e7
!Reti Opening: 2...d4 3.b4
g1f3 d7d5 c2c4 d5d4 b2b4 g7g6 c1b2 f8g7 e2e3 c7c5
!Reti Opening: King's Indian attack
g1f3 d7d5 g2g3 g8f6 f1g2 c7c6 o-o c8g4 d2d3 b8d7 b1d2 e7e5 e2e4 d5e4
d3e4 f8e7
!Reti Opening: symmetrical fianchetto
g1f3 g8f6 g2g3 g7g6 f1g2 f8g7 o-o o-o d2d3 d7d6 e2e4 e7e5 b1c3 b8c6
!Reti Opening: English transposition, Rubinstein
g1f3 g8f6 c2c4 c7c5 b1c3 b8c6 g2g3 d7d5 c4d5 f6d5 f1g2 d5c7 o-o e7e5
d2d3 f8e7
!Reti Opening: 1...c5 2.c4
g1f3 c7c5 c2c4 b8c6 b1c3 e7e5 g2g3 g7g6 f1g2 f8g7 o-o g8e7 d2d3 o-o a2a3
d7d6
!Bird Opening
f2f4 d7d5 g1f3 g8f6 e2e3 g7g6 b2b3 f8g7 c1b2 o-o f1e2 c7c5 o-o b8c6
!Larsen Opening
b2b3 e7e5 c1b2 b8c6 e2e3 d7d5 f1b5 f8d6 f2f4 d8h4 g2g3 h4e7 g1f3 f7f6
!Grob Opening: the g-pawn hangs
g2g4? d7d5 f1g2 c8g4 c2c4 c7c6 c4d5 c6d5 d1b3 b8c6 b3b7 c6d4
; end of book
