// The command line, the openings file and the PGN of a game.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { Chess } from 'chess.js';

import { parseArguments, parseOpenings } from '../match.js';
import { gamePgn } from '../pgn.js';

const ENGINES = ['--engine', 'cmd=a', '--engine', 'cmd=b', '--openings', 'o.fen'];

test('the command line: engines, time control, SPRT and their defaults', () => {
  const config = parseArguments([
    '--engine',
    'cmd=zembrook-uci',
    'name=Four',
    'option.Threads=4',
    'option.Search=classic',
    'depth=6',
    '--engine',
    'cmd=fairymax',
    'proto=xboard',
    'arg=-x',
    'dir=run',
    '--openings',
    'o.fen',
    '--tc',
    '2+0.02',
    '--sprt',
    'elo1=10',
    '-j',
    '8',
    '--games',
    '99',
  ]);
  assert.deepEqual(config.engines[0].options, [
    ['Threads', '4'],
    ['Search', 'classic'],
  ]);
  assert.equal(config.engines[0].depth, 6);
  assert.deepEqual(
    [config.engines[1].name, config.engines[1].protocol, config.engines[1].args],
    ['fairymax', 'xboard', ['-x']],
  );
  assert.deepEqual([config.baseMs, config.incrementMs, config.jobs], [2000, 20, 8]);
  assert.deepEqual(config.sprt, { elo0: 0, elo1: 10, alpha: 0.05, beta: 0.05 });
  assert.equal(config.games, 100, 'a whole number of pairs');
  const same = parseArguments(ENGINES.map((word) => (word === 'cmd=b' ? 'cmd=a' : word)));
  assert.deepEqual(
    same.engines.map((engine) => engine.name),
    ['a (1)', 'a (2)'],
  );
});

const BAD_COMMAND_LINES = [
  { words: ['--engine', 'cmd=a', '--openings', 'o.fen'], error: /two --engine/ },
  { words: ['--engine', 'name=x', '--engine', 'cmd=b', '--openings', 'o.fen'], error: /needs cmd/ },
  { words: [...ENGINES, '--tc', '10'], error: /BASE\+INC/ },
  { words: [...ENGINES, '--tc', '0+1'], error: /base must be/ },
  { words: [...ENGINES, '-j', '0'], error: /-j must be/ },
  { words: [...ENGINES, '--games', '2.5'], error: /whole number/ },
  { words: [...ENGINES, '--sprt', 'elo0=5', 'elo1=0'], error: /elo1 above elo0/ },
  { words: [...ENGINES, '--sprt', 'alpha=0.9'], error: /alpha must be/ },
  { words: [...ENGINES, '--games'], error: /takes one value/ },
  { words: [...ENGINES, '--colour', 'w'], error: /unknown option/ },
  {
    words: ['--engine', 'cmd=a', 'option.Hash=1\nquit', '--engine', 'cmd=b', '--openings', 'o.fen'],
    error: /one line/,
  },
  {
    words: ['--engine', 'cmd=a', 'option.A value B=1', '--engine', 'cmd=b', '--openings', 'o.fen'],
    error: /the word value/,
  },
  {
    words: ['--engine', 'cmd=a', 'proto=xboard', 'option.Hash=1', '--engine', 'cmd=b', '--openings', 'o.fen'],
    error: /for UCI/,
  },
  { words: ['--engine', 'cmd=a', 'proto=cecp', '--engine', 'cmd=b', '--openings', 'o.fen'], error: /uci or xboard/ },
];

test('a command line that cannot be used is refused with the reason', () => {
  for (const c of BAD_COMMAND_LINES) assert.throws(() => parseArguments(c.words), c.error, c.words.join(' '));
});

test('the openings file of the repository reads whole', () => {
  const file = fileURLToPath(new URL('../openings.fen', import.meta.url));
  const openings = parseOpenings(fs.readFileSync(file, 'utf8'), file);
  assert.ok(openings.length >= 50);
  assert.ok(openings.every((opening) => opening.moves && opening.moves.length > 0));
});

const START = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
const AFTER_E4 = 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1';

const BAD_OPENINGS = [
  { text: '# nothing\n\n', error: /no openings/ },
  { text: `${START}\nrnbqkbnr/pppppppp/8/8 w KQkq - 0 1\n`, error: /:2: Invalid FEN/ },
  { text: `${AFTER_E4} ; e2e5\n`, error: /:1: e2e5 is not a legal move/ },
  { text: `${AFTER_E4} ; d2d4\n`, error: /do not reach the FEN/ },
  { text: `${START} ; ${'e2e4 '.repeat(300)}\n`, error: /longer than/ },
];

test('an openings file with a fault is refused at the line at fault', () => {
  assert.deepEqual(parseOpenings(`# a comment\r\n${AFTER_E4} ; e2e4\r\n${START}\n`, 'o.fen'), [
    { fen: AFTER_E4, moves: ['e2e4'] },
    { fen: START, moves: null },
  ]);
  for (const c of BAD_OPENINGS) assert.throws(() => parseOpenings(c.text, 'o.fen'), c.error, c.text.slice(0, 40));
});

// A game record of the moves from fen.
function record(fen, moves, reason = 'checkmate') {
  const chess = new Chess(fen);
  for (const move of moves) chess.move(move);
  return { startFen: fen, history: chess.history({ verbose: true }), result: '1/2-1/2', reason, termination: 'normal' };
}

const INFO = {
  event: 'Test',
  site: '?',
  date: '2027.01.04',
  round: 3,
  white: 'Say "hi" \\o/',
  black: 'B',
  timeControl: '1+0',
};

test('PGN: the tags, move numbers from the opening, and a reason that cannot break the comment', () => {
  const pgn = gamePgn(record(AFTER_E4, ['e5', 'Nf3', 'Nc6'], 'ended {oddly}'), INFO);
  assert.match(pgn, /^\[Event "Test"\]\n\[Site "\?"\]\n\[Date "2027.01.04"\]\n\[Round "3"\]\n/);
  assert.match(pgn, /\[White "Say \\"hi\\" \\\\o\/"\]\n\[Black "B"\]\n\[Result "1\/2-1\/2"\]\n/);
  assert.match(
    pgn,
    /\[SetUp "1"\]\n\[FEN "[^"]+ b KQkq e3 0 1"\]\n\[TimeControl "1\+0"\]\n\[PlyCount "3"\]\n\[Termination "normal"\]\n\n/,
  );
  assert.match(pgn, /\n1\.\.\. e5 2\. Nf3 Nc6 \{ended oddly\} 1\/2-1\/2\n\n$/);
});

test('PGN: long games are wrapped and read back move for move', () => {
  const shuffle = ['Nf3', 'Nf6', 'Ng1', 'Ng8', 'Nc3', 'Nc6', 'Nb1', 'Nb8'];
  const game = record(START, [...shuffle, 'e4', 'e5', ...shuffle, 'd4', 'd5', ...shuffle]);
  const pgn = gamePgn(game, { ...INFO, white: 'W' });
  assert.ok(pgn.split('\n').every((line) => line.length <= 79));
  const replay = new Chess();
  replay.loadPgn(pgn);
  assert.deepEqual(
    replay.history(),
    game.history.map((move) => move.san),
  );
});

const MATCH_TOOL = fileURLToPath(new URL('../match.js', import.meta.url));
const FAKE_ENGINE = fileURLToPath(new URL('./fake_engine.js', import.meta.url));
const OPENINGS = fileURLToPath(new URL('../openings.fen', import.meta.url));

// Runs the tool with two fake engines; its exit code and output.
function runTool(firstBehaviour, secondBehaviour, options) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'match-test-'));
  const engine = (behaviour, name) => [
    '--engine',
    `cmd=${process.execPath}`,
    `arg=${FAKE_ENGINE}`,
    'arg=uci',
    `arg=${behaviour}`,
    `name=${name}`,
  ];
  const result = spawnSync(
    process.execPath,
    [
      MATCH_TOOL,
      ...engine(firstBehaviour, 'First'),
      ...engine(secondBehaviour, 'Second'),
      '--openings',
      OPENINGS,
      '--pgn',
      path.join(scratch, 'games.pgn'),
      ...options,
    ],
    { encoding: 'utf8', timeout: 60000 },
  );
  const pgnPath = path.join(scratch, 'games.pgn');
  const pgn = fs.existsSync(pgnPath) ? fs.readFileSync(pgnPath, 'utf8') : null;
  fs.rmSync(scratch, { recursive: true });
  return { ...result, pgn };
}

test('the tool stops by the SPRT and reports the score, the LLR and the faults', () => {
  const run = runTool('legal', 'illegal', ['--tc', '5+0', '-j', '4', '--sprt', 'elo0=0', 'elo1=5', '--games', '200']);
  assert.equal(run.status, 0, run.stderr);
  const games = Number(/^Result: First vs Second, (\d+) games at 5\+0: \+(\d+) =0 -0, /m.exec(run.stdout)?.[1]);
  assert.ok(games >= 2 && games < 200, run.stdout);
  assert.match(run.stdout, /^Elo difference: inf \+\/- inf \(95%\)$/m);
  assert.match(
    run.stdout,
    /^SPRT elo0 0 elo1 5 alpha 0\.05 beta 0\.05: LLR (\d+\.\d+) \(-2\.94, 2\.94\), H1 accepted;/m,
  );
  assert.match(run.stdout, new RegExp(`Second: illegal moves ${games}, time losses 0, hangs 0, crashes 0`));
  assert.match(run.stdout, /^Stopped: the SPRT, H1 accepted;/m);
  assert.equal(run.pgn.match(/^\[Termination "rules infraction"\]$/gm).length, games);
});

test('an engine that cannot start stops the match before the first game', () => {
  const run = runTool('legal', 'mute', ['--tc', '1+0', '--start', '500']);
  assert.equal(run.status, 1);
  assert.match(run.stderr, /Second gave no answer before uciok/);
  assert.equal(run.pgn, null, 'no PGN file');
});
