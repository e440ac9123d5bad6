// An engine run as a child process, and the two protocols the match tool
// speaks with it: UCI and xboard (protocol 2). The engine is started without
// a shell, so the words of its command line reach it as they are.
import { spawn } from 'node:child_process';
import fs from 'node:fs';

const MAX_LINE_LENGTH = 1 << 16; // a longer line is dropped
const MAX_QUEUED_LINES = 10000; // older lines are dropped past this
const QUIT_GRACE_MS = 1000; // time to quit before the engine is killed
const FEATURE_WAIT_MS = 2000; // for xboard engines that never send done=1

const UCI_MOVE = /^[a-h][1-8][a-h][1-8][nbrq]?$/;

// Lines from the engine's standard output, read with a time limit.
export class EngineProcess {
  constructor({ command, args = [], dir, logPath }) {
    this.lines = [];
    this.partial = '';
    this.skipping = false;
    this.closed = false;
    this.wake = null;
    const log = logPath ? fs.openSync(logPath, 'a') : 'ignore';
    // A process group of its own: a break key at the terminal stops the
    // tool, which then ends its engines, instead of killing them mid-game.
    this.child = spawn(command, args, { cwd: dir || undefined, stdio: ['pipe', 'pipe', log], detached: true });
    if (typeof log === 'number') fs.closeSync(log);
    this.startError = null;
    this.child.on('error', (error) => {
      this.startError = error.message; // not found, not executable
      this.markClosed();
    });
    this.child.stdin.on('error', () => {}); // a write after the engine ended
    this.child.stdout.setEncoding('utf8');
    this.child.stdout.on('data', (chunk) => this.receive(chunk));
    this.child.stdout.on('close', () => this.markClosed());
  }

  receive(chunk) {
    const parts = (this.partial + chunk).split('\n');
    this.partial = parts.pop();
    for (const part of parts) {
      if (!this.skipping && part.length <= MAX_LINE_LENGTH) this.lines.push(part.replace(/\r$/, ''));
      this.skipping = false;
    }
    if (this.partial.length > MAX_LINE_LENGTH) {
      this.partial = '';
      this.skipping = true; // the rest of this line, up to its end
    }
    if (this.lines.length > MAX_QUEUED_LINES) this.lines.splice(0, this.lines.length - MAX_QUEUED_LINES);
    this.notify();
  }

  markClosed() {
    this.closed = true;
    this.notify();
  }

  notify() {
    if (this.wake) this.wake();
  }

  send(line) {
    if (!this.closed && this.child.stdin.writable) this.child.stdin.write(line + '\n');
  }

  // Forgets what the engine said so far (chatter while the other side thought).
  discardLines() {
    this.lines.length = 0;
  }

  // The next line: { line }, or { closed: true } once the output has ended,
  // or { timeout: true } after timeoutMs.
  readLine(timeoutMs) {
    if (this.lines.length > 0) return Promise.resolve({ line: this.lines.shift() });
    if (this.closed) return Promise.resolve({ closed: true });
    return new Promise((resolve) => {
      const timer = setTimeout(
        () => {
          this.wake = null;
          resolve({ timeout: true });
        },
        Math.max(0, timeoutMs),
      );
      this.wake = () => {
        if (this.lines.length === 0 && !this.closed) return; // only part of a line so far
        clearTimeout(timer);
        this.wake = null;
        resolve(this.lines.length > 0 ? { line: this.lines.shift() } : { closed: true });
      };
    });
  }

  // Reads until a line for which accept() is true: { line }, or the closed or
  // timeout answer of readLine when none comes before deadline (performance.now()).
  async readUntil(accept, deadline) {
    for (;;) {
      const answer = await this.readLine(deadline - performance.now());
      if (answer.line === undefined || accept(answer.line)) return answer;
    }
  }

  // Asks the engine to quit and kills it if it has not ended in a second.
  async stop() {
    this.send('quit');
    this.child.stdin.end();
    if (this.child.exitCode !== null || this.child.signalCode !== null || this.child.pid === undefined) return;
    const ended = new Promise((resolve) => this.child.once('exit', resolve));
    const late = new Promise((resolve) => setTimeout(resolve, QUIT_GRACE_MS, 'late').unref());
    if ((await Promise.race([ended, late])) === 'late') this.kill();
  }

  kill() {
    if (this.child.exitCode === null && this.child.signalCode === null) this.child.kill('SIGKILL');
  }
}

// What asking an engine for something ends in when no line answers it.
function failure(process, answer, what) {
  if (process.startError) return { crash: `could not be started: ${process.startError}` };
  return answer.closed ? { crash: `exited ${what}` } : { hang: `gave no answer ${what}` };
}

function firstWord(line) {
  return line.trim().split(/\s+/)[0];
}

// A UCI engine. setup.options holds [name, value] pairs sent with setoption.
export class UciEngine {
  constructor(setup, process) {
    this.setup = setup;
    this.process = process;
    this.declaredOptions = new Set();
  }

  // Handshake and options; null when ready, else { crash } or { hang }.
  async start(deadline) {
    this.process.send('uci');
    const ok = await this.process.readUntil((line) => this.noteOption(line) || firstWord(line) === 'uciok', deadline);
    if (ok.line === undefined) return failure(this.process, ok, 'before uciok');
    for (const [name, value] of this.setup.options) this.process.send(`setoption name ${name} value ${value}`);
    this.process.send('ucinewgame');
    this.process.send('isready');
    const ready = await this.process.readUntil((line) => firstWord(line) === 'readyok', deadline);
    return ready.line !== undefined ? null : failure(this.process, ready, 'before readyok');
  }

  noteOption(line) {
    const declared = /^option\s+name\s+(.*?)\s+type\s/.exec(line);
    if (declared) this.declaredOptions.add(declared[1].toLowerCase());
    return false;
  }

  // Names of the options asked for that the engine did not declare.
  undeclaredOptions() {
    return this.setup.options.map(([name]) => name).filter((name) => !this.declaredOptions.has(name.toLowerCase()));
  }

  // turn: { startFen, history [{ lan, san }] since then, clocks { w, b } in
  // ms, incrementMs, sideToMove }. Answers { move } (the engine's text,
  // unchecked), or { crash } or { hang }.
  async askMove(turn, deadline) {
    this.process.discardLines();
    const moves = turn.history.length > 0 ? ` moves ${turn.history.map((move) => move.lan).join(' ')}` : '';
    this.process.send(`position fen ${turn.startFen}${moves}`);
    const clock = (ms) => Math.max(1, Math.round(ms));
    let go = `go wtime ${clock(turn.clocks.w)} btime ${clock(turn.clocks.b)}`;
    go += ` winc ${turn.incrementMs} binc ${turn.incrementMs}`;
    if (this.setup.depth) go += ` depth ${this.setup.depth}`;
    this.process.send(go);
    const answer = await this.process.readUntil((line) => firstWord(line) === 'bestmove', deadline);
    if (answer.line === undefined) return failure(this.process, answer, 'to go');
    return { move: answer.line.trim().split(/\s+/)[1] || '' };
  }
}

// An xboard engine: kept in force mode, and told to move with go on its turn.
export class XboardEngine {
  constructor(setup, process) {
    this.setup = setup;
    this.process = process;
    this.features = new Map();
    this.movesSent = 0;
  }

  // game: { startFen, openingMoves (long algebraic, or null), baseMs,
  // incrementMs }. Null when ready, else { crash } or { hang }.
  async start(deadline, game) {
    this.process.send('xboard');
    this.process.send('protover 2');
    const features = await this.readFeatures(Math.min(deadline, performance.now() + FEATURE_WAIT_MS));
    if (features.closed || (features.timeout && this.features.get('done') === '0')) {
      return failure(this.process, features, 'to protover 2');
    }
    this.process.send('new');
    this.process.send('easy');
    this.process.send(levelCommand(game.baseMs, game.incrementMs));
    if (this.setup.depth) this.process.send(`sd ${this.setup.depth}`);
    this.process.send('force');
    if (this.features.get('setboard') === '1') {
      this.process.send(`setboard ${game.startFen}`);
    } else if (game.openingMoves) {
      for (const move of game.openingMoves) this.sendMove(move);
    } else {
      return { crash: 'cannot be given the opening: no setboard, and the opening has no moves' };
    }
    if (this.features.get('ping') !== '1') return null;
    this.process.send('ping 1');
    const pong = await this.process.readUntil((line) => line.trim() === 'pong 1', deadline);
    return pong.line !== undefined ? null : failure(this.process, pong, 'to ping');
  }

  // Reads feature lines until done=1. An engine that sends none gets the
  // feature wait; one that says done=0 asks for more time, up to deadline.
  async readFeatures(deadline) {
    const accept = (line) => {
      if (!line.startsWith('feature ')) return false;
      for (const [, name, quoted, plain] of line.matchAll(/(\w+)=(?:"([^"]*)"|(\S+))/g)) {
        this.features.set(name, quoted ?? plain);
      }
      return this.features.get('done') === '1';
    };
    const answer = await this.process.readUntil(accept, Math.min(deadline, performance.now() + FEATURE_WAIT_MS));
    if (!answer.timeout || this.features.get('done') !== '0') return answer;
    return this.process.readUntil(accept, deadline);
  }

  // move: { lan, san }, or long algebraic text for the opening moves.
  sendMove(move) {
    const text = typeof move === 'string' ? move : this.features.get('san') === '1' ? move.san : move.lan;
    this.process.send(this.features.get('usermove') === '1' ? `usermove ${text}` : text);
  }

  // turn: as for a UCI engine. Answers { move } (long algebraic or SAN, as the
  // engine wrote it), { resign: true }, { crash } or { hang }.
  async askMove(turn, deadline) {
    for (; this.movesSent < turn.history.length; this.movesSent++) this.sendMove(turn.history[this.movesSent]);
    this.process.discardLines();
    const own = turn.sideToMove === 'w' ? turn.clocks.w : turn.clocks.b;
    const other = turn.sideToMove === 'w' ? turn.clocks.b : turn.clocks.w;
    const centiseconds = (ms) => Math.max(1, Math.round(ms / 10));
    this.process.send(`time ${centiseconds(own)}`);
    this.process.send(`otim ${centiseconds(other)}`);
    this.process.send('go');
    const answer = await this.process.readUntil((line) => /^(move\s|resign\b)/.test(line.trim()), deadline);
    if (answer.line === undefined) return failure(this.process, answer, 'to go');
    this.process.send('force'); // the tool says when it moves next
    const words = answer.line.trim().split(/\s+/);
    if (words[0] === 'resign') return { resign: true };
    this.movesSent = turn.history.length + 1;
    return { move: words[1] };
  }
}

// xboard's level command: no moves per session, base as minutes:seconds,
// increment in seconds.
export function levelCommand(baseMs, incrementMs) {
  const seconds = Math.max(1, Math.round(baseMs / 1000));
  const base = `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
  return `level 0 ${base} ${incrementMs / 1000}`;
}

// Starts an engine process with the protocol of its setup.
export function openEngine(setup, logPath) {
  const process = new EngineProcess({ command: setup.command, args: setup.args, dir: setup.dir, logPath });
  return setup.protocol === 'xboard' ? new XboardEngine(setup, process) : new UciEngine(setup, process);
}

// Whether text is a move in UCI's long algebraic form.
export function isLongAlgebraic(text) {
  return UCI_MOVE.test(text);
}
