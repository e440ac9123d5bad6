!bad
e3e4 e7e5 d1d2 d7d5
