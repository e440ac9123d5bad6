// The match arithmetic on figures worked out by hand.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { eloEstimate, sprtBounds, sprtDecision, sprtLlr } from '../stats.js';

const close = (actual, expected, tolerance, what) =>
  assert.ok(Math.abs(actual - expected) <= tolerance, `${what}: ${actual}, expected ${expected}`);

test('Elo and its 95% error from wins, draws and losses', () => {
  // 75 of 100: Elo -400 log10(1/0.75 - 1) = 190.85. The spread of a game's
  // score is sqrt(0.1875) = 0.4330, of the mean 0.04330; 1.96 of those gives
  // scores 0.6651 and 0.8349, Elo 119.25 and 282.55: half the width 81.15.
  const ahead = eloEstimate(75, 0, 25);
  close(ahead.score, 0.75, 1e-12, 'score');
  close(ahead.elo, 190.85, 0.01, 'Elo');
  close(ahead.margin, 81.15, 0.01, 'error');

  // 40 wins, 20 draws, 40 losses: even, a game's spread sqrt(0.2) = 0.4472,
  // scores 0.4123 and 0.5877, half the width 61.54.
  const even = eloEstimate(40, 20, 40);
  close(even.elo, 0, 1e-9, 'even Elo');
  close(even.margin, 61.54, 0.01, 'even error');

  // Ten times the games: about a third of the error.
  close(eloEstimate(750, 0, 250).margin / ahead.margin, 1 / Math.sqrt(10), 0.01, 'error ratio');
});

test('Elo without bounds: all won, all lost, no games', () => {
  assert.equal(eloEstimate(10, 0, 0).elo, Infinity);
  assert.equal(eloEstimate(0, 0, 10).elo, -Infinity);
  assert.equal(eloEstimate(0, 0, 0).margin, Infinity);
});

test('SPRT bounds and the LLR of known pair counts', () => {
  const bounds = sprtBounds(0.05, 0.05);
  close(bounds.lower, -2.9444, 1e-4, 'lower'); // ln(0.05 / 0.95)
  close(bounds.upper, 2.9444, 1e-4, 'upper');

  // Pairs scoring 0, 1/4, 1/2, 3/4, 1 counted 5, 20, 40, 25, 10, each bin
  // with half a pair more: 102.5 pairs, mean 0.53659, variance 0.065735;
  // s0 = 0.5, s1 = 0.507195 (5 Elo). LLR = 102.5 * 0.007195 * (1.07317 -
  // 1.007195) / (2 * 0.065735) = 0.3701.
  close(sprtLlr([5, 20, 40, 25, 10], 0, 5), 0.3701, 1e-4, 'ahead');
  // Even pairs 10, 20, 40, 20, 10: mean 0.5, variance 0.076220;
  // LLR = -102.5 * 0.007195^2 / (2 * 0.076220) = -0.03481.
  close(sprtLlr([10, 20, 40, 20, 10], 0, 5), -0.03481, 1e-5, 'even');
  assert.equal(sprtLlr([0, 0, 0, 0, 0], 0, 5), 0);
});

test('the LLR turns over when the engines change places', () => {
  const counts = [3, 11, 30, 17, 6];
  close(sprtLlr([...counts].reverse(), -5, 0), -sprtLlr(counts, 0, 5), 1e-9, 'turned over');
});

test('pairs all alike move the LLR, but a few of them decide nothing', () => {
  const bounds = sprtBounds(0.05, 0.05);
  assert.equal(sprtDecision(sprtLlr([0, 0, 0, 0, 5], 0, 5), bounds), null, 'five pairs won');
  assert.equal(sprtDecision(sprtLlr([0, 0, 10, 0, 0], 0, 5), bounds), null, 'ten pairs drawn');
  assert.equal(sprtDecision(sprtLlr([0, 0, 0, 0, 30], 0, 5), bounds), 'H1', 'thirty pairs won');
  assert.ok(sprtLlr([0, 0, 30, 0, 0], 0, 5) < 0, 'thirty pairs drawn');
});

// Adds the block of pair counts until the SPRT decides; the decision and the
// number of pairs it took.
function runUntilDecided(block) {
  const bounds = sprtBounds(0.05, 0.05);
  const pairs = [0, 0, 0, 0, 0];
  for (let n = 1; n <= 10000; n++) {
    block.forEach((count, i) => (pairs[i] += count));
    const decision = sprtDecision(sprtLlr(pairs, 0, 5), bounds);
    if (decision) return { decision, pairs: pairs.reduce((a, b) => a + b) };
  }
  return { decision: null };
}

test('the SPRT accepts elo1 for a clearly stronger engine and elo0 for an equal one', () => {
  const stronger = runUntilDecided([0, 2, 4, 3, 1]); // 57.5%, about +52 Elo
  assert.equal(stronger.decision, 'H1');
  const equal = runUntilDecided([1, 2, 4, 2, 1]);
  assert.equal(equal.decision, 'H0');
  assert.ok(stronger.pairs < equal.pairs, `${stronger.pairs} pairs against ${equal.pairs}`);
  assert.equal(sprtDecision(0, sprtBounds(0.05, 0.05)), null);
});
