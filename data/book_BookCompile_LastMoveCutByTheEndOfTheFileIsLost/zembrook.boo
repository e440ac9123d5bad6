!a
e2e4 e7e5