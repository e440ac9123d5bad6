!a
e2e4 e7e5 g1f3 b8c6 f1b5
