// The game loop against fake engines (test/fake_engine.js), and the rules
// and notation it leans on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { Chess } from 'chess.js';

import { findMove, playGame, ruleEnd } from '../game.js';
import { gamePgn } from '../pgn.js';

const FAKE_ENGINE = fileURLToPath(new URL('./fake_engine.js', import.meta.url));
const START = { fen: new Chess().fen(), moves: [] };
const SETTINGS = {
  baseMs: 1000,
  incrementMs: 0,
  graceMs: 50,
  hangMs: 1500,
  startMs: 3000,
  maxMoves: 20,
  logPaths: { w: null, b: null },
};

function fake(protocol, behaviour) {
  const name = `${protocol} ${behaviour}`;
  return { command: process.execPath, args: [FAKE_ENGINE, protocol, behaviour], name, protocol, options: [], depth: 0 };
}

const INFO = { event: 'Test', site: '?', date: '2027.01.04', round: 1, white: 'W', black: 'B', timeControl: '1+0' };

// Each fault, in each protocol, loses the game for the engine at fault.
const FAULT_CASES = [
  { protocol: 'uci', behaviour: 'illegal', color: 'b', how: 'illegal', reason: /plays an illegal move: [a-h][1-8]/ },
  { protocol: 'xboard', behaviour: 'illegal', color: 'w', how: 'illegal', reason: /plays an illegal move/ },
  { protocol: 'uci', behaviour: 'exit', color: 'w', how: 'crash', reason: /exited to go/ },
  { protocol: 'xboard', behaviour: 'exit', color: 'b', how: 'crash', reason: /exited to go/ },
  { protocol: 'uci', behaviour: 'silent', color: 'b', how: 'hang', reason: /gave no answer to go/ },
  { protocol: 'xboard', behaviour: 'silent', color: 'w', how: 'hang', reason: /gave no answer to go/ },
  { protocol: 'uci', behaviour: 'late:1400', color: 'w', how: 'time', reason: /loses on time/ },
  { protocol: 'xboard', behaviour: 'late:1400', color: 'b', how: 'time', reason: /loses on time/ },
  { protocol: 'uci', behaviour: 'mute', color: 'b', how: 'hang', reason: /gave no answer before uciok/ },
  // Without features it counts as an engine of the first protocol version.
  { protocol: 'xboard', behaviour: 'mute', color: 'w', how: 'hang', reason: /gave no answer to go/ },
];

test('a fault loses the game for the engine at fault', async () => {
  for (const c of FAULT_CASES) {
    const what = `${c.protocol} ${c.behaviour} as ${c.color}`;
    const faulty = fake(c.protocol, c.behaviour);
    const sound = fake(c.protocol === 'uci' ? 'xboard' : 'uci', 'legal');
    const setups = c.color === 'w' ? { w: faulty, b: sound } : { w: sound, b: faulty };
    const game = await playGame(START, setups, { ...SETTINGS, startMs: 1500 }, null);
    assert.equal(game.result, c.color === 'w' ? '0-1' : '1-0', what);
    assert.equal(game.faultColor, c.color, what);
    assert.equal(game.how, c.how, what);
    assert.match(game.reason, c.reason, what);
    assert.match(
      game.reason,
      new RegExp(`^${c.color === 'w' ? 'White' : 'Black'} \\(${c.protocol} ${c.behaviour}\\)`),
      what,
    );
  }
});

test('an engine that cannot be started is a crash', async () => {
  const missing = { ...fake('uci', 'legal'), command: 'no-such-engine-here', name: 'missing' };
  const game = await playGame(START, { w: fake('uci', 'legal'), b: missing }, SETTINGS, null);
  assert.equal(game.result, '1-0');
  assert.equal(game.how, 'crash');
  assert.match(game.reason, /could not be started/);
});

test('a game played out by the rules, and its PGN read back by chess.js', async () => {
  // Fool's mate, with the moves the fakes are given.
  const setups = { w: fake('uci', 'moves:f2f3,g2g4'), b: fake('xboard', 'moves:e7e5,d8h4') };
  const game = await playGame(START, setups, SETTINGS, null);
  assert.deepEqual([game.result, game.reason, game.termination, game.faultColor], ['0-1', 'checkmate', 'normal', null]);
  const replay = new Chess();
  replay.loadPgn(gamePgn(game, INFO));
  assert.deepEqual(replay.history(), ['f3', 'e5', 'g4', 'Qh4#']);
  assert.equal(replay.getHeaders().Result, '0-1');
});

test('the length cap ends a game as a draw by adjudication', async () => {
  const opening = { fen: 'r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3', moves: null };
  const game = await playGame(opening, { w: fake('xboard', 'legal'), b: fake('uci', 'legal') }, SETTINGS, null);
  assert.deepEqual([game.result, game.termination], ['1/2-1/2', 'adjudication']);
  assert.equal(game.history.length, 2 * SETTINGS.maxMoves);
  const replay = new Chess();
  replay.loadPgn(gamePgn(game, INFO));
  assert.deepEqual(
    replay.history(),
    game.history.map((move) => move.san),
  );
});

test('an aborted game comes back as null at once', async () => {
  const abort = new AbortController();
  const started = performance.now();
  const playing = playGame(START, { w: fake('uci', 'silent'), b: fake('uci', 'legal') }, SETTINGS, abort.signal);
  setTimeout(() => abort.abort(), 300);
  assert.equal(await playing, null);
  assert.ok(performance.now() - started < SETTINGS.baseMs, 'ended before the clock ran out');
});

const END_CASES = [
  { name: 'checkmate', fen: START.fen, moves: ['f2f3', 'e7e5', 'g2g4', 'd8h4'], result: '0-1', reason: 'checkmate' },
  { name: 'stalemate', fen: 'k7/8/8/8/8/8/2Q5/7K w - - 0 1', moves: ['c2c7'], result: '1/2-1/2', reason: 'stalemate' },
  {
    name: 'third occurrence',
    fen: START.fen,
    moves: ['g1f3', 'g8f6', 'f3g1', 'f6g8', 'g1f3', 'g8f6', 'f3g1', 'f6g8'],
    result: '1/2-1/2',
    reason: 'threefold repetition',
  },
  { name: 'second occurrence only', fen: START.fen, moves: ['g1f3', 'g8f6', 'f3g1', 'f6g8'], result: null },
  {
    name: 'an en-passant square that cannot be taken does not count',
    fen: '4k3/3p4/8/8/8/8/8/4K1N1 b - - 0 1',
    moves: ['d7d5', 'g1f3', 'e8e7', 'f3g1', 'e7e8', 'g1f3', 'e8e7', 'f3g1', 'e7e8'],
    result: '1/2-1/2',
    reason: 'threefold repetition',
  },
  {
    name: 'hundredth quiet ply',
    fen: '8/8/8/4k3/8/8/R7/4K3 w - - 99 80',
    moves: ['a2a3'],
    result: '1/2-1/2',
    reason: 'fifty-move rule',
  },
  { name: 'a pawn move resets the count', fen: '8/8/8/4k3/8/P7/R7/4K3 w - - 99 80', moves: ['a3a4'], result: null },
  {
    name: 'mate on the hundredth ply',
    fen: '7k/8/6K1/8/8/8/8/R7 w - - 99 80',
    moves: ['a1a8'],
    result: '1-0',
    reason: 'checkmate',
  },
  {
    name: 'knight alone',
    fen: '8/8/8/4k3/8/8/1n6/4K3 w - - 0 1',
    moves: [],
    result: '1/2-1/2',
    reason: 'insufficient material',
  },
  {
    name: 'bishops on one colour',
    fen: '8/8/3bk3/8/8/8/1B6/4K3 w - - 0 1',
    moves: [],
    result: '1/2-1/2',
    reason: 'insufficient material',
  },
  { name: 'bishops on both colours', fen: '8/8/2b1k3/8/8/8/1B6/4K3 w - - 0 1', moves: [], result: null },
];

test('the ends of a game by the rules', () => {
  for (const c of END_CASES) {
    const chess = new Chess(c.fen);
    for (const move of c.moves) chess.move(findMove(chess, move, 'uci'));
    const end = ruleEnd(chess);
    assert.equal(end?.result ?? null, c.result, c.name);
    if (c.result) assert.equal(end.reason, c.reason, c.name);
  }
});

const MOVE_CASES = [
  { text: 'e2e4', protocol: 'uci', san: 'e4' },
  { text: 'e1g1', protocol: 'uci', fen: '4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1', san: 'O-O' },
  { text: 'e7d8q', protocol: 'uci', fen: '3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1', san: 'exd8=Q+' },
  { text: 'e7d8', protocol: 'uci', fen: '3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1', san: null },
  { text: 'e7d8Q', protocol: 'uci', fen: '3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1', san: null },
  { text: 'e7d8Q', protocol: 'xboard', fen: '3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1', san: 'exd8=Q+' },
  { text: 'e2e4q', protocol: 'uci', san: null },
  { text: 'Nf3', protocol: 'uci', san: null },
  { text: 'Nf3', protocol: 'xboard', san: 'Nf3' },
  { text: 'O-O', protocol: 'xboard', fen: '4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1', san: 'O-O' },
  { text: 'e2e5', protocol: 'uci', san: null },
  { text: '0000', protocol: 'uci', san: null },
  { text: '(none)', protocol: 'uci', san: null },
  { text: '', protocol: 'xboard', san: null },
  { text: undefined, protocol: 'uci', san: null },
];

test('an engine move is found among the legal moves, or refused', () => {
  for (const c of MOVE_CASES) {
    const move = findMove(new Chess(c.fen ?? START.fen), c.text, c.protocol);
    assert.equal(move?.san ?? null, c.san, `${c.protocol} ${c.text}`);
  }
});
