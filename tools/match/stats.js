// The arithmetic of a match: the Elo difference with its 95% error from the
// games' results, and the sequential probability ratio test (SPRT) that ends
// a comparison once the results tell elo1 from elo0.
//
// The SPRT is the generalised one for the logistic Elo model: over the game
// pairs (both colours of an opening), whose scores 0, 1/4, 1/2, 3/4 and 1 are
// counted in five bins, the log-likelihood ratio is approximately
//   LLR = N (s1 - s0) (2 m - s0 - s1) / (2 v),
// with N the number of pairs, m and v the mean and variance of a pair's
// score (a game's score, averaged over the pair), and s0, s1 the expected
// scores at elo0 and elo1. Counting pairs, not
// games, takes in that the two games of an opening are not independent.
const Z95 = 1.959964;

export function scoreFromElo(elo) {
  return 1 / (1 + 10 ** (-elo / 400));
}

export function eloFromScore(score) {
  if (score <= 0) return -Infinity;
  if (score >= 1) return Infinity;
  return -400 * Math.log10(1 / score - 1);
}

// Mean and variance of scores given as counts per value.
function meanAndVariance(counts, values) {
  const n = counts.reduce((sum, count) => sum + count, 0);
  const mean = counts.reduce((sum, count, i) => sum + count * values[i], 0) / n;
  const variance = counts.reduce((sum, count, i) => sum + count * (values[i] - mean) ** 2, 0) / n;
  return { n, mean, variance };
}

// { score (0..1), elo, margin (half width of the 95% interval, Infinity when
// it has no bound) } of the first engine over wins, draws and losses.
export function eloEstimate(wins, draws, losses) {
  if (wins + draws + losses === 0) return { score: 0.5, elo: 0, margin: Infinity };
  const { n, mean, variance } = meanAndVariance([losses, draws, wins], [0, 0.5, 1]);
  const spread = Z95 * Math.sqrt(variance / n);
  const high = eloFromScore(Math.min(1, mean + spread));
  const low = eloFromScore(Math.max(0, mean - spread));
  const margin = Number.isFinite(high) && Number.isFinite(low) ? (high - low) / 2 : Infinity;
  return { score: mean, elo: eloFromScore(mean), margin };
}

// The LLR's bounds: below lower elo0 is accepted, above upper elo1.
export function sprtBounds(alpha, beta) {
  return { lower: Math.log(beta / (1 - alpha)), upper: Math.log((1 - beta) / alpha) };
}

// Each bin starts with half a pair (the Jeffreys prior): without it a few
// pairs that are all alike, say all won or all drawn, would show no spread
// and decide the test at once.
const PRIOR_PAIRS_PER_BIN = 0.5;

// pairs: counts of pair scores 0, 1/4, 1/2, 3/4, 1 (the first engine's).
// Zero before the first pair.
export function sprtLlr(pairs, elo0, elo1) {
  if (pairs.every((count) => count === 0)) return 0;
  const counts = pairs.map((count) => count + PRIOR_PAIRS_PER_BIN);
  const { n, mean, variance } = meanAndVariance(counts, [0, 0.25, 0.5, 0.75, 1]);
  const s0 = scoreFromElo(elo0);
  const s1 = scoreFromElo(elo1);
  return (n * (s1 - s0) * (2 * mean - s0 - s1)) / (2 * variance);
}

// 'H1' (elo1 accepted), 'H0' (elo0 accepted) or null (go on).
export function sprtDecision(llr, bounds) {
  if (llr >= bounds.upper) return 'H1';
  if (llr <= bounds.lower) return 'H0';
  return null;
}
