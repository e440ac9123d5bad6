// One game between two engines, refereed by chess.js: it checks every move,
// keeps both clocks and ends the game by the rules of chess, on a fault of
// an engine (an illegal move, a time loss, a hang, a crash) or at the length
// cap.
import { Chess } from 'chess.js';

import { isLongAlgebraic, openEngine } from './engine.js';

const COLOR_NAMES = { w: 'White', b: 'Black' };
const OTHER = { w: 'b', b: 'w' };

// PGN's Termination tag for each way a game can end.
const TERMINATION = {
  rules: 'normal',
  resign: 'normal',
  cap: 'adjudication',
  time: 'time forfeit',
  illegal: 'rules infraction',
  hang: 'abandoned',
  crash: 'abandoned',
};

// The faults counted against an engine, in the order they are reported.
export const FAULTS = ['illegal', 'time', 'hang', 'crash'];

function draw(reason) {
  return { result: '1/2-1/2', reason, how: 'rules' };
}

// How the position stands by the rules: null while the game goes on.
export function ruleEnd(chess) {
  if (chess.isCheckmate()) return { result: chess.turn() === 'w' ? '0-1' : '1-0', reason: 'checkmate', how: 'rules' };
  if (chess.isStalemate()) return draw('stalemate');
  if (chess.isThreefoldRepetition()) return draw('threefold repetition');
  if (chess.isDrawByFiftyMoves()) return draw('fifty-move rule');
  if (chess.isInsufficientMaterial()) return draw('insufficient material');
  return null;
}

// The legal move that the engine's text names, or null. UCI engines must
// write long algebraic notation; xboard engines may also write SAN.
export function findMove(chess, text, protocol) {
  if (typeof text !== 'string') return null;
  const moves = chess.moves({ verbose: true });
  const lan = protocol === 'xboard' && /^[a-h][1-8][a-h][1-8][NBRQ]$/.test(text) ? text.toLowerCase() : text;
  if (isLongAlgebraic(lan)) return moves.find((move) => move.lan === lan) ?? null;
  if (protocol !== 'xboard') return null;
  const bare = (san) => san.replace(/[+#]+$/, '');
  return moves.find((move) => bare(move.san) === bare(text)) ?? null;
}

// A loss for the side of color, for the reason given.
function loss(color, how, reason) {
  return { result: color === 'w' ? '0-1' : '1-0', reason, how, faultColor: FAULTS.includes(how) ? color : null };
}

function engineName(color, setup) {
  return `${COLOR_NAMES[color]} (${setup.name})`;
}

// The loss that an engine's answer brings about when it is no move: a crash,
// a hang or a resignation; null for a move.
function failedAnswer(color, setup, answer) {
  if (answer.crash) return loss(color, 'crash', `${engineName(color, setup)} ${answer.crash}`);
  if (answer.hang) return loss(color, 'hang', `${engineName(color, setup)} ${answer.hang}`);
  if (answer.resign) return loss(color, 'resign', `${engineName(color, setup)} resigns`);
  return null;
}

// Makes the engine's move on the board; the loss it brings about instead
// when it came too late or is not a legal move.
function makeAnswer(chess, setup, answer, usedMs, allowedMs) {
  const color = chess.turn();
  const failed = failedAnswer(color, setup, answer);
  if (failed) return failed;
  if (usedMs > allowedMs) {
    const times = `${Math.round(usedMs)} ms used, ${Math.round(allowedMs)} ms allowed`;
    return loss(color, 'time', `${engineName(color, setup)} loses on time (${times})`);
  }
  const move = findMove(chess, answer.move, setup.protocol);
  if (!move) return loss(color, 'illegal', `${engineName(color, setup)} plays an illegal move: ${answer.move}`);
  chess.move(move);
  return null;
}

// Plays one game. opening: { fen, moves (long algebraic, or null) };
// setups: { w, b } (engine setups); settings: { baseMs, incrementMs,
// graceMs, hangMs, startMs, maxMoves (0: no cap), logPaths { w, b } };
// signal: an AbortSignal that ends the game at once.
// Returns { startFen, history [{ lan, san }], result, reason, termination,
// faultColor ('w', 'b' or null) }, or null when the game was aborted.
export async function playGame(opening, setups, settings, signal) {
  const chess = new Chess(opening.fen);
  const players = { w: openEngine(setups.w, settings.logPaths.w), b: openEngine(setups.b, settings.logPaths.b) };
  const killAll = () => Object.values(players).forEach((player) => player.process.kill());
  signal?.addEventListener('abort', killAll);
  try {
    const end = await playMoves(chess, opening, players, setups, settings);
    if (signal?.aborted) return null;
    const history = chess.history({ verbose: true });
    return { startFen: opening.fen, history, faultColor: null, ...end, termination: TERMINATION[end.how] };
  } finally {
    signal?.removeEventListener('abort', killAll);
    await Promise.all(Object.values(players).map((player) => player.process.stop()));
  }
}

async function startPlayers(players, opening, settings) {
  const deadline = performance.now() + settings.startMs;
  const game = {
    startFen: opening.fen,
    openingMoves: opening.moves,
    baseMs: settings.baseMs,
    incrementMs: settings.incrementMs,
  };
  const failures = await Promise.all(['w', 'b'].map((color) => players[color].start(deadline, game)));
  return { w: failures[0], b: failures[1] };
}

// Plays until the game ends and returns how it ended.
async function playMoves(chess, opening, players, setups, settings) {
  const failures = await startPlayers(players, opening, settings);
  for (const color of ['w', 'b']) {
    if (failures[color]) return failedAnswer(color, setups[color], failures[color]);
  }
  const clocks = { w: settings.baseMs, b: settings.baseMs };
  for (;;) {
    const end = ruleEnd(chess);
    if (end) return end;
    if (settings.maxMoves > 0 && chess.history().length >= 2 * settings.maxMoves) {
      return { result: '1/2-1/2', reason: `drawn by the length cap of ${settings.maxMoves} moves`, how: 'cap' };
    }
    const color = chess.turn();
    const allowedMs = clocks[color] + settings.graceMs;
    const turn = {
      startFen: opening.fen,
      history: chess.history({ verbose: true }),
      clocks: { ...clocks },
      incrementMs: settings.incrementMs,
      sideToMove: color,
    };
    const started = performance.now();
    const answer = await players[color].askMove(turn, started + allowedMs + settings.hangMs);
    const usedMs = performance.now() - started;
    const fault = makeAnswer(chess, setups[color], answer, usedMs, allowedMs);
    if (fault) return fault;
    clocks[color] += settings.incrementMs - usedMs;
  }
}
