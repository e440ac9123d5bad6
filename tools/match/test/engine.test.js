// The engine process: lines as the engine writes them, however they arrive.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { EngineProcess, levelCommand } from '../engine.js';

// A process that runs the given script with node.
function script(source) {
  return new EngineProcess({ command: process.execPath, args: ['-e', source] });
}

test('a line written in pieces is read whole, then the end of the output', async () => {
  const engine = script(`
    process.stdout.write('bestmove ');
    setTimeout(() => process.stdout.write('e2e4\\r\\nnext'), 200);
    setTimeout(() => process.stdout.write(' line\\n'), 400);`);
  assert.deepEqual(await engine.readLine(5000), { line: 'bestmove e2e4' });
  assert.deepEqual(await engine.readLine(5000), { line: 'next line' });
  assert.deepEqual(await engine.readLine(5000), { closed: true });
});

test('no line within the time is a timeout; a line too long is dropped', async () => {
  const engine = script(`
    setTimeout(() => process.stdout.write('x'.repeat(70000)), 300);
    setTimeout(() => process.stdout.write('x'.repeat(100) + '\\nshort\\n'), 400);
    setTimeout(() => {}, 2000);`);
  assert.deepEqual(await engine.readLine(100), { timeout: true });
  assert.deepEqual(await engine.readLine(5000), { line: 'short' });
  engine.kill();
  assert.deepEqual(await engine.readLine(5000), { closed: true });
});

test('the xboard level command', () => {
  assert.equal(levelCommand(10000, 100), 'level 0 0:10 0.1');
  assert.equal(levelCommand(300000, 2000), 'level 0 5:00 2');
  assert.equal(levelCommand(400, 0), 'level 0 0:01 0');
});
