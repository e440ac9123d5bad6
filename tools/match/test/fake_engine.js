#!/usr/bin/env node
// A stand-in engine for the match tool's tests.
//
// usage: fake_engine.js uci|xboard BEHAVIOUR
//   legal        plays the first legal move
//   moves:A,B,.. plays these moves in turn (long algebraic), then legal ones
//   illegal      answers a well-formed move that is not legal
//   exit         ends the process when asked to move
//   silent       never answers when asked to move
//   late:MS      answers with a legal move after MS milliseconds
//   mute         answers nothing at all
import readline from 'node:readline';

import { Chess } from 'chess.js';

const [protocol, behaviour = 'legal'] = process.argv.slice(2);
const [mode, parameter] = behaviour.split(':');
const script = mode === 'moves' ? parameter.split(',') : [];
let chess = new Chess();
let played = 0;

const say = (line) => process.stdout.write(`${line}\n`);

function illegalMove() {
  const legal = new Set(chess.moves({ verbose: true }).map((move) => move.lan));
  const squares = 'abcdefgh'.split('').flatMap((file) => '12345678'.split('').map((rank) => file + rank));
  for (const from of squares) {
    for (const to of squares) if (from !== to && !legal.has(from + to)) return from + to;
  }
  return '0000';
}

// Answers a request to move in the protocol's words.
function answerMove() {
  const answer = (move) => say(protocol === 'uci' ? `bestmove ${move}` : `move ${move}`);
  if (mode === 'exit') process.exit(3);
  if (mode === 'silent') return;
  if (mode === 'illegal') return answer(illegalMove());
  const move = script[played] ?? chess.moves({ verbose: true })[0].lan;
  played++;
  if (protocol === 'xboard') chess.move(move);
  if (mode === 'late') setTimeout(() => answer(move), Number(parameter));
  else answer(move);
}

function uciCommand(words) {
  if (words[0] === 'uci') say('id name Fake\noption name Threads type spin default 1 min 1 max 4\nuciok');
  else if (words[0] === 'isready') say('readyok');
  else if (words[0] === 'position') {
    chess = new Chess(words.slice(2, 8).join(' '));
    for (const move of words.slice(9)) chess.move(move);
  } else if (words[0] === 'go') answerMove();
}

function xboardCommand(words) {
  if (words[0] === 'protover') say('feature setboard=1 usermove=1 ping=1 done=1');
  else if (words[0] === 'setboard') chess = new Chess(words.slice(1).join(' '));
  else if (words[0] === 'usermove') chess.move(words[1]);
  else if (words[0] === 'ping') say(`pong ${words[1]}`);
  else if (words[0] === 'go') answerMove();
}

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const words = line.trim().split(/\s+/);
  if (words[0] === 'quit') process.exit(0);
  if (mode === 'mute') return;
  if (protocol === 'uci') uciCommand(words);
  else xboardCommand(words);
});
