// The playground's start-up in headless Chromium against a blank page's, for scripts/bench:
// each repetition opens a fresh page, and times from the navigation's start until the page is
// ready (the playground: window.qvPage.ready(), its WebAssembly module compiled and started;
// the blank page: document complete), both waited for the same way. Writes the medians in ns
// as lines "PlaygroundReady,NS" and "BlankPageReady,NS".
//   node scripts/bench_page.mjs PLAYGROUND.html BLANK.html OUT.csv [REPETITIONS]
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from '../web/test/browser.mjs';

const [playground, blank, out, reps = '5'] = process.argv.slice(2);
if (!playground || !blank || !out) {
  console.error('usage: node scripts/bench_page.mjs PLAYGROUND.html BLANK.html OUT.csv [REPETITIONS]');
  process.exit(2);
}

async function timeReady(browser, page, ready) {
  const p = await browser.newPage();
  try {
    const t0 = process.hrtime.bigint();
    await p.goto(pathToFileURL(resolve(page)).href);
    await p.waitForFunction(ready, null, { timeout: 60000 });
    return Number(process.hrtime.bigint() - t0);
  } finally {
    await p.close();
  }
}

const median = v => { const s = [...v].sort((a, b) => a - b); const k = s.length; return k % 2 ? s[(k - 1) / 2] : (s[k / 2 - 1] + s[k / 2]) / 2; };

const browser = await launch();
try {
  const cases = [
    ['PlaygroundReady', playground, () => window.qvPage && window.qvPage.ready()],
    ['BlankPageReady', blank, () => document.readyState === 'complete'],
  ];
  const times = Object.fromEntries(cases.map(([name]) => [name, []]));
  for (const [, page, ready] of cases) await timeReady(browser, page, ready);  // the browser's own first-use costs
  for (let r = 0; r < Number(reps); r++)
    for (const [name, page, ready] of cases) times[name].push(await timeReady(browser, page, ready));
  writeFileSync(out, cases.map(([name]) => `${name},${median(times[name])}\n`).join(''));
} finally {
  await browser.close();
}
