#!/usr/bin/env node
// A test suite in EPD form (Win At Chess, for one) played through a UCI
// engine: each position searched for a fixed time, the engine's bestmove
// checked against the position's "bm" moves (standard notation, read with
// chess.js). Prints each miss, then the number solved and the engine's
// nodes per second over the whole run.
import fs from 'node:fs';

import { Chess } from 'chess.js';

import { EngineProcess } from './engine.js';

const USAGE = `usage: epd_test.js --engine PROGRAM --epd FILE [--ms MOVETIME] [--option NAME=VALUE]... [-j N] [--dir DIR]
  each position of FILE searched for MOVETIME milliseconds (default 1000),
  N engines at once (default 1), the options set on each engine first`;

const MAX_EPD_BYTES = 1 << 22;
const START_MS = 10000;
const GRACE_MS = 5000; // past the move time before an engine counts as hung

function parseArgs(argv) {
  const args = { ms: 1000, jobs: 1, options: [], dir: undefined };
  for (let i = 0; i < argv.length; i++) {
    const word = argv[i];
    const value = argv[++i];
    if (value === undefined) throw new Error(USAGE);
    if (word === '--engine') args.engine = value;
    else if (word === '--epd') args.epd = value;
    else if (word === '--ms') args.ms = Number(value);
    else if (word === '-j') args.jobs = Number(value);
    else if (word === '--dir') args.dir = value;
    else if (word === '--option' && /^[^=\n]+=[^\n]*$/.test(value)) args.options.push(value.split('='));
    else throw new Error(USAGE);
  }
  if (!args.engine || !args.epd || !(args.ms > 0) || !(args.jobs >= 1 && args.jobs <= 64)) throw new Error(USAGE);
  return args;
}

// The positions of the file: the FEN (with move counters added), the id and
// the best moves in long algebraic notation.
function readPositions(file) {
  const text = fs.readFileSync(file, 'utf8');
  if (text.length > MAX_EPD_BYTES) throw new Error(`${file} is longer than ${MAX_EPD_BYTES} bytes`);
  const positions = [];
  for (const line of text.split('\n')) {
    const fields = line.trim().split(/\s+/);
    if (fields.length < 5) continue;
    const fen = fields.slice(0, 4).join(' ') + ' 0 1';
    const rest = fields.slice(4).join(' ');
    const bm = /(?:^|;)\s*bm ([^;]+);/.exec(rest);
    const id = /id "([^"]*)"/.exec(rest);
    if (!bm) continue;
    const chess = new Chess(fen);
    const best = [];
    for (const san of bm[1].trim().split(/\s+/)) {
      const move = chess.moves({ verbose: true }).find((m) => m.san.replace(/[+#]/g, '') === san.replace(/[+#]/g, ''));
      if (move) best.push(move.from + move.to + (move.promotion || ''));
    }
    positions.push({ fen, id: id ? id[1] : `line ${positions.length + 1}`, san: bm[1].trim(), best });
  }
  return positions;
}

async function startEngine(args) {
  const engine = new EngineProcess({ command: args.engine, dir: args.dir });
  engine.send('uci');
  const deadline = () => performance.now() + START_MS;
  if ((await engine.readUntil((l) => l === 'uciok', deadline())).line === undefined) throw new Error('no uciok');
  for (const [name, value] of args.options) engine.send(`setoption name ${name} value ${value}`);
  engine.send('isready');
  if ((await engine.readUntil((l) => l === 'readyok', deadline())).line === undefined) throw new Error('no readyok');
  return engine;
}

// Searches one position; the bestmove and the nodes of the last info line.
async function solve(engine, position, ms) {
  engine.send('ucinewgame');
  engine.send(`position fen ${position.fen}`);
  engine.send(`go movetime ${ms}`);
  let nodes = 0;
  const answer = await engine.readUntil((line) => {
    const found = / nodes (\d+)/.exec(line);
    if (found) nodes = Number(found[1]);
    return line.startsWith('bestmove');
  }, performance.now() + ms + GRACE_MS);
  if (answer.line === undefined) throw new Error(`${position.id}: no bestmove (${answer.closed ? 'ended' : 'hung'})`);
  return { move: answer.line.split(/\s+/)[1], nodes };
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const positions = readPositions(args.epd);
  let next = 0;
  let solved = 0;
  let nodes = 0;
  const started = performance.now();
  const worker = async () => {
    const engine = await startEngine(args);
    while (next < positions.length) {
      const position = positions[next++];
      const result = await solve(engine, position, args.ms);
      nodes += result.nodes;
      if (position.best.includes(result.move)) solved++;
      else console.log(`miss ${position.id}: ${result.move}, best ${position.san}`);
    }
    await engine.stop();
  };
  await Promise.all(Array.from({ length: args.jobs }, worker));
  const seconds = (performance.now() - started) / 1000;
  const engineSeconds = (positions.length * args.ms) / 1000;
  console.log(`solved ${solved} of ${positions.length} at ${args.ms} ms a position`);
  console.log(`nodes per second: ${Math.round(nodes / engineSeconds)} (${Math.round(seconds)} s in all)`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
