#!/usr/bin/env node
// The match tool: plays two engines against each other from an openings
// file, each opening with both colours, several games at once, chess.js
// refereeing every game. It stops after a number of games or when the SPRT
// decides, and prints the score, the Elo difference with its error, the LLR
// and the faults of each engine. All games go to one PGN file.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Chess, validateFen } from 'chess.js';

import { openEngine } from './engine.js';
import { FAULTS, playGame } from './game.js';
import { gamePgn, pgnDate, timeControlText } from './pgn.js';
import { eloEstimate, sprtBounds, sprtDecision, sprtLlr } from './stats.js';

const USAGE = `usage: match.js --engine KEY=VALUE... --engine KEY=VALUE... --openings FILE [options]
engine keys: cmd=PROGRAM (required; run without a shell), arg=WORD (repeatable),
  name=NAME, proto=uci|xboard (default uci), dir=WORKING-DIRECTORY,
  option.NAME=VALUE (UCI setoption, repeatable), depth=PLIES (a depth limit)
options:
  --tc BASE+INC     seconds per side and increment per move (default 10+0.1)
  --games N         games to play, a whole number of pairs (default: both
                    colours of every opening; with --sprt: until it decides)
  --sprt [elo0=0] [elo1=5] [alpha=0.05] [beta=0.05]
                    stop when the SPRT accepts elo0 or elo1
  -j N              games played at once (default 1)
  --pgn FILE        the games (default games.pgn); the engines' standard
                    error goes beside it, FILE.engine1.log and .engine2.log
  --grace MS        time past the clock still accepted (default 50)
  --hang MS         how long past the clock a silent engine has hung (default 5000)
  --start MS        time for the handshake of an engine (default 10000)
  --max-moves N     a draw by adjudication after N moves each (default 300; 0: none)`;

const MAX_OPENINGS_BYTES = 1 << 20;
const MAX_OPENING_LINE = 1000;
const SPRT_DEFAULTS = { elo0: 0, elo1: 5, alpha: 0.05, beta: 0.05 };

class UsageError extends Error {}

// A number from the command line, checked against its range.
function numberArg(text, what, min, max) {
  const value = Number(text);
  if (text === undefined || text === '' || !Number.isFinite(value) || value < min || value > max) {
    throw new UsageError(`${what} must be a number from ${min} to ${max}, not ${text}`);
  }
  return value;
}

function integerArg(text, what, min, max) {
  const value = numberArg(text, what, min, max);
  if (!Number.isInteger(value)) throw new UsageError(`${what} must be a whole number, not ${text}`);
  return value;
}

// Text that goes into a protocol line must stay on that line.
function lineText(text, what) {
  if (!text || /[\x00-\x1f\x7f]/.test(text))
    throw new UsageError(`${what} must be one line of text: ${JSON.stringify(text)}`);
  return text;
}

// The KEY=VALUE words of one --engine.
function parseEngine(words) {
  const setup = { command: null, args: [], name: null, protocol: 'uci', dir: null, options: [], depth: 0 };
  for (const word of words) {
    const equals = word.indexOf('=');
    if (equals < 1) throw new UsageError(`engine setting without KEY=VALUE: ${word}`);
    const key = word.slice(0, equals);
    const value = word.slice(equals + 1);
    if (key === 'cmd') setup.command = lineText(value, 'cmd');
    else if (key === 'arg') setup.args.push(value);
    else if (key === 'name') setup.name = lineText(value, 'name');
    else if (key === 'dir') setup.dir = value;
    else if (key === 'depth') setup.depth = integerArg(value, 'depth', 1, 128);
    else if (key === 'proto') {
      if (value !== 'uci' && value !== 'xboard') throw new UsageError(`proto must be uci or xboard, not ${value}`);
      setup.protocol = value;
    } else if (key.startsWith('option.')) {
      const name = lineText(key.slice('option.'.length), 'an option name');
      if (/\svalue(\s|$)/.test(name)) throw new UsageError(`an option name cannot hold the word value: ${name}`);
      setup.options.push([name, lineText(value, `the value of ${name}`)]);
    } else throw new UsageError(`unknown engine setting: ${key}`);
  }
  if (!setup.command) throw new UsageError('an engine needs cmd=PROGRAM');
  if (setup.options.length > 0 && setup.protocol !== 'uci')
    throw new UsageError('option. settings are for UCI engines');
  setup.name ??= path.basename(setup.command);
  return setup;
}

function parseTimeControl(text) {
  const match = /^([0-9.]+)\+([0-9.]+)$/.exec(text ?? '');
  if (!match) throw new UsageError(`--tc must be BASE+INC in seconds, like 10+0.1, not ${text}`);
  return {
    baseMs: Math.round(numberArg(match[1], '--tc base', 0.01, 86400) * 1000),
    incrementMs: Math.round(numberArg(match[2], '--tc increment', 0, 3600) * 1000),
  };
}

function parseSprt(words) {
  const sprt = { ...SPRT_DEFAULTS };
  for (const word of words) {
    const [key, value] = word.split('=');
    if (key === 'elo0' || key === 'elo1') sprt[key] = numberArg(value, key, -1000, 1000);
    else if (key === 'alpha' || key === 'beta') sprt[key] = numberArg(value, key, 0.0001, 0.5);
    else throw new UsageError(`unknown SPRT setting: ${word}`);
  }
  if (!(sprt.elo1 > sprt.elo0)) throw new UsageError('the SPRT needs elo1 above elo0');
  return sprt;
}

// The command line as settings; throws UsageError.
export function parseArguments(argv) {
  const config = {
    engines: [],
    openingsPath: null,
    baseMs: 10000,
    incrementMs: 100,
    games: 0,
    sprt: null,
    jobs: 1,
    pgnPath: 'games.pgn',
    graceMs: 50,
    hangMs: 5000,
    startMs: 10000,
    maxMoves: 300,
  };
  // The words after an option up to the next one that starts with a dash.
  const wordsAfter = (i) => {
    const words = [];
    while (i + 1 < argv.length && !argv[i + 1].startsWith('-')) words.push(argv[++i]);
    return words;
  };
  for (let i = 0; i < argv.length; i++) {
    const option = argv[i];
    const words = wordsAfter(i);
    const takesOne = () => {
      if (words.length !== 1) throw new UsageError(`${option} takes one value`);
      return words[0];
    };
    if (option === '--engine') config.engines.push(parseEngine(words));
    else if (option === '--sprt') config.sprt = parseSprt(words);
    else if (option === '--openings') config.openingsPath = takesOne();
    else if (option === '--pgn') config.pgnPath = takesOne();
    else if (option === '--tc') Object.assign(config, parseTimeControl(takesOne()));
    else if (option === '--games') config.games = integerArg(takesOne(), '--games', 1, 1000000);
    else if (option === '-j') config.jobs = integerArg(takesOne(), '-j', 1, 64);
    else if (option === '--grace') config.graceMs = integerArg(takesOne(), '--grace', 0, 60000);
    else if (option === '--hang') config.hangMs = integerArg(takesOne(), '--hang', 100, 600000);
    else if (option === '--start') config.startMs = integerArg(takesOne(), '--start', 100, 600000);
    else if (option === '--max-moves') config.maxMoves = integerArg(takesOne(), '--max-moves', 0, 10000);
    else if (option === '-h' || option === '--help') throw new UsageError('');
    else throw new UsageError(`unknown option: ${option}`);
    i += words.length;
  }
  if (config.engines.length !== 2) throw new UsageError('a match needs two --engine');
  if (!config.openingsPath) throw new UsageError('--openings FILE is needed');
  if (config.engines[0].name === config.engines[1].name) {
    config.engines.forEach((engine, i) => (engine.name = `${engine.name} (${i + 1})`));
  }
  config.games += config.games % 2; // whole pairs
  return config;
}

// The four fields of a FEN that make a position: placement, side, castling
// and (when a capture there is possible) the en-passant square.
function positionKey(fen) {
  return new Chess(fen).fen().split(' ').slice(0, 4).join(' ');
}

// One opening per line: a FEN, and after ';' the moves from the start
// position that reach it (for xboard engines that cannot be given a FEN).
// Lines that start with # are comments. Throws with the line at fault.
export function parseOpenings(text, source) {
  const openings = [];
  text.split('\n').forEach((raw, index) => {
    const line = raw.replace(/\r$/, '').trim();
    const where = `${source}:${index + 1}`;
    if (line === '' || line.startsWith('#')) return;
    if (line.length > MAX_OPENING_LINE) throw new Error(`${where}: the line is longer than ${MAX_OPENING_LINE}`);
    const [fenPart, movesPart] = line.split(';');
    const fen = fenPart.trim();
    const check = validateFen(fen);
    if (!check.ok) throw new Error(`${where}: ${check.error}`);
    let moves = null;
    if (movesPart !== undefined && movesPart.trim() !== '') {
      moves = movesPart.trim().split(/\s+/);
      const chess = new Chess();
      for (const move of moves) {
        const legal = chess.moves({ verbose: true }).find((m) => m.lan === move);
        if (!legal) throw new Error(`${where}: ${move} is not a legal move there`);
        chess.move(legal);
      }
      if (positionKey(chess.fen()) !== positionKey(fen)) throw new Error(`${where}: the moves do not reach the FEN`);
    }
    openings.push({ fen, moves });
  });
  if (openings.length === 0) throw new Error(`${source}: no openings`);
  return openings;
}

function readOpenings(file) {
  const size = fs.statSync(file).size;
  if (size > MAX_OPENINGS_BYTES) throw new Error(`${file}: larger than ${MAX_OPENINGS_BYTES} bytes`);
  return parseOpenings(fs.readFileSync(file, 'utf8'), file);
}

// The tally of a match from the first engine's side.
class Tally {
  constructor(sprt) {
    this.wins = 0;
    this.draws = 0;
    this.losses = 0;
    this.pairs = [0, 0, 0, 0, 0];
    this.faults = [0, 1].map(() => Object.fromEntries(FAULTS.map((fault) => [fault, 0])));
    this.firstScores = new Map(); // game index -> first engine's score, for the pairs
    this.sprt = sprt;
    this.bounds = sprtBounds(sprt.alpha, sprt.beta);
  }

  // index: the game's number from 0; firstScore: 1, 0.5 or 0; faultEngine:
  // 0, 1 or null; fault: one of FAULTS.
  add(index, firstScore, faultEngine, fault) {
    if (firstScore === 1) this.wins++;
    else if (firstScore === 0) this.losses++;
    else this.draws++;
    if (faultEngine !== null) this.faults[faultEngine][fault]++;
    this.firstScores.set(index, firstScore);
    const partner = index ^ 1;
    if (this.firstScores.has(partner)) this.pairs[(firstScore + this.firstScores.get(partner)) * 2]++;
  }

  get games() {
    return this.wins + this.draws + this.losses;
  }

  llr() {
    return sprtLlr(this.pairs, this.sprt.elo0, this.sprt.elo1);
  }

  decision() {
    return sprtDecision(this.llr(), this.bounds);
  }
}

function formatNumber(value, digits) {
  if (value === Infinity) return 'inf';
  if (value === -Infinity) return '-inf';
  return value.toFixed(digits);
}

function llrText(tally) {
  const { lower, upper } = tally.bounds;
  return `LLR ${formatNumber(tally.llr(), 2)} (${lower.toFixed(2)}, ${upper.toFixed(2)})`;
}

// The closing report, one fact a line.
export function report(config, tally, stoppedBy) {
  const [first, second] = config.engines.map((engine) => engine.name);
  const elo = eloEstimate(tally.wins, tally.draws, tally.losses);
  const points = tally.wins + tally.draws / 2;
  const { elo0, elo1, alpha, beta } = tally.sprt;
  const verdict = { H1: 'H1 accepted', H0: 'H0 accepted' }[tally.decision()] ?? 'no decision';
  const rule = config.sprt ? verdict : `${verdict} (not a stopping rule in this run)`;
  const faults = tally.faults.map((counts, i) => {
    const [illegal, time, hang, crash] = FAULTS.map((fault) => counts[fault]);
    return `${config.engines[i].name}: illegal moves ${illegal}, time losses ${time}, hangs ${hang}, crashes ${crash}`;
  });
  return [
    `Result: ${first} vs ${second}, ${tally.games} games at ${timeControlText(config.baseMs, config.incrementMs)}` +
      `: +${tally.wins} =${tally.draws} -${tally.losses}, ${points}/${tally.games} points` +
      ` (${(elo.score * 100).toFixed(1)}%)`,
    `Elo difference: ${formatNumber(elo.elo, 1)} +/- ${formatNumber(elo.margin, 1)} (95%)`,
    `SPRT elo0 ${elo0} elo1 ${elo1} alpha ${alpha} beta ${beta}: ${llrText(tally)}, ${rule}` +
      `; pairs scoring 0, 1/4, 1/2, 3/4, 1: ${tally.pairs.join(' ')}`,
    `Faults: ${faults.join('; ')}`,
    `Stopped: ${stoppedBy}; games in ${config.pgnPath}`,
  ].join('\n');
}

function engineSettings(config, logPaths) {
  const { baseMs, incrementMs, graceMs, hangMs, startMs, maxMoves } = config;
  return { baseMs, incrementMs, graceMs, hangMs, startMs, maxMoves, logPaths };
}

// Starts each engine once before the match, so that one that cannot start
// stops the match at once; warns of UCI options it does not declare.
async function checkEngines(config, opening, logPaths) {
  for (const [i, setup] of config.engines.entries()) {
    const engine = openEngine(setup, logPaths[i]);
    const game = {
      startFen: opening.fen,
      openingMoves: opening.moves,
      baseMs: config.baseMs,
      incrementMs: config.incrementMs,
    };
    const failure = await engine.start(performance.now() + config.startMs, game);
    await engine.process.stop();
    if (failure) throw new Error(`${setup.name} ${failure.crash ?? failure.hang}`);
    for (const name of engine.undeclaredOptions?.() ?? []) {
      console.error(`warning: ${setup.name} declares no option ${name}`);
    }
  }
}

// Plays the match; resolves to the tally and why it stopped.
async function runMatch(config, openings, abort) {
  const logBase = config.pgnPath.replace(/\.pgn$/, '');
  const logPaths = [1, 2].map((n) => `${logBase}.engine${n}.log`);
  await checkEngines(config, openings[0], logPaths);
  fs.writeFileSync(config.pgnPath, '');
  const limit = config.games || (config.sprt ? Infinity : 2 * openings.length);
  const tally = new Tally(config.sprt ?? SPRT_DEFAULTS);
  const timeControl = timeControlText(config.baseMs, config.incrementMs);
  const date = pgnDate(new Date());
  let next = 0;
  let stoppedBy = limit === Infinity ? 'interrupted' : `${limit} games played`;

  const playOne = async (index) => {
    const opening = openings[Math.floor(index / 2) % openings.length];
    const whiteEngine = index % 2; // the first engine has White in even games
    const colorOf = (engine) => (engine === whiteEngine ? 'w' : 'b');
    const setups = { w: config.engines[whiteEngine], b: config.engines[1 - whiteEngine] };
    const logs = { w: logPaths[whiteEngine], b: logPaths[1 - whiteEngine] };
    const game = await playGame(opening, setups, engineSettings(config, logs), abort.signal);
    if (!game) return; // aborted
    const whiteScore = { '1-0': 1, '0-1': 0 }[game.result] ?? 0.5;
    const firstScore = whiteEngine === 0 ? whiteScore : 1 - whiteScore;
    const faultEngine = game.faultColor === null ? null : colorOf(0) === game.faultColor ? 0 : 1;
    tally.add(index, firstScore, faultEngine, game.how);
    const info = {
      event: 'Engine match',
      site: '?',
      date,
      round: index + 1,
      white: setups.w.name,
      black: setups.b.name,
      timeControl,
    };
    fs.appendFileSync(config.pgnPath, gamePgn(game, info));
    console.log(
      `game ${index + 1}: ${setups.w.name} - ${setups.b.name} ${game.result} (${game.reason});` +
        ` ${config.engines[0].name} +${tally.wins} =${tally.draws} -${tally.losses}, ${llrText(tally)}`,
    );
    if (config.sprt && tally.decision() && !abort.signal.aborted) {
      stoppedBy = `the SPRT, ${tally.decision()} accepted`;
      abort.abort();
    }
  };

  const worker = async () => {
    while (!abort.signal.aborted && next < limit) await playOne(next++);
  };
  await Promise.all(Array.from({ length: config.jobs }, worker));
  if (abort.interrupted) stoppedBy = 'interrupted';
  return { tally, stoppedBy };
}

async function main() {
  let config;
  try {
    config = parseArguments(process.argv.slice(2));
  } catch (error) {
    if (!(error instanceof UsageError)) throw error;
    if (error.message) console.error(`match.js: ${error.message}`);
    console.error(USAGE);
    return 2;
  }
  const abort = new AbortController();
  const interrupt = () => {
    abort.interrupted = true;
    abort.abort();
  };
  process.on('SIGINT', interrupt);
  process.on('SIGTERM', interrupt);
  try {
    const openings = readOpenings(config.openingsPath);
    const { tally, stoppedBy } = await runMatch(config, openings, abort);
    console.log(report(config, tally, stoppedBy));
    return abort.interrupted ? 130 : 0;
  } catch (error) {
    console.error(`match.js: ${error.message}`);
    return 1;
  }
}

// Run as a program, not when a test imports it.
if (process.argv[1] && fs.realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
  process.exitCode = await main();
}
