// A played game as PGN: the Seven Tag Roster, the opening position (SetUp
// and FEN), the time control, the number of plies and how the game ended,
// then the moves in SAN with a closing comment that says why it ended.
const LINE_WIDTH = 79;

// A tag value with PGN's two escapes; line breaks become spaces.
function tagValue(text) {
  return String(text)
    .replace(/[\r\n\t]+/g, ' ')
    .replace(/[\\"]/g, (c) => `\\${c}`);
}

// A comment's text: it cannot hold the closing brace.
function commentText(text) {
  return String(text)
    .replace(/[\r\n\t]+/g, ' ')
    .replace(/[{}]/g, '');
}

// Seconds as PGN writes them in TimeControl: 10, 0.1.
function seconds(ms) {
  return String(Math.round(ms) / 1000);
}

export function timeControlText(baseMs, incrementMs) {
  return `${seconds(baseMs)}+${seconds(incrementMs)}`;
}

// The move text from startFen: numbers before White's moves (and before a
// first move of Black's), the result last, wrapped to LINE_WIDTH.
function movetext(startFen, sans, closing) {
  const fields = startFen.split(' ');
  let number = Number(fields[5]) || 1;
  let color = fields[1];
  const tokens = [];
  sans.forEach((san, index) => {
    if (color === 'w') tokens.push(`${number}.`);
    else if (index === 0) tokens.push(`${number}...`);
    tokens.push(san);
    if (color === 'b') number++;
    color = color === 'w' ? 'b' : 'w';
  });
  tokens.push(...closing);
  const lines = [];
  let line = '';
  for (const token of tokens) {
    if (line && line.length + 1 + token.length > LINE_WIDTH) {
      lines.push(line);
      line = '';
    }
    line = line ? `${line} ${token}` : token;
  }
  lines.push(line);
  return lines.join('\n');
}

// game: what playGame returned; info: { event, site, date, round, white,
// black, timeControl }.
export function gamePgn(game, info) {
  const sans = game.history.map((move) => move.san);
  const tags = [
    ['Event', info.event],
    ['Site', info.site],
    ['Date', info.date],
    ['Round', info.round],
    ['White', info.white],
    ['Black', info.black],
    ['Result', game.result],
    ['SetUp', '1'],
    ['FEN', game.startFen],
    ['TimeControl', info.timeControl],
    ['PlyCount', sans.length],
    ['Termination', game.termination],
  ];
  const header = tags.map(([name, value]) => `[${name} "${tagValue(value)}"]`).join('\n');
  const closing = commentText(game.reason).split(' ');
  closing[0] = `{${closing[0]}`;
  closing[closing.length - 1] += '}';
  return `${header}\n\n${movetext(game.startFen, sans, [...closing, game.result])}\n\n`;
}

// PGN's date of a moment: YYYY.MM.DD in UTC.
export function pgnDate(date) {
  return date.toISOString().slice(0, 10).replace(/-/g, '.');
}
