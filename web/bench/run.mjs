// Runs the browser benchmark page (build/web/bench.html) in Debian's Chromium and writes its
// CSV, which has the columns of Google Benchmark's (median rows only), with two rows more: the
// playground's time to ready and a blank page's, served side by side (page_ready.mjs).
//   node web/bench/run.mjs PAGE OUT.csv [REPETITIONS]
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from '../test/browser.mjs';
import { pageReady } from './page_ready.mjs';

const [page, csv, reps = '5'] = process.argv.slice(2);
if (!page || !csv) {
  console.error('usage: node web/bench/run.mjs PAGE OUT.csv [REPETITIONS]');
  process.exit(2);
}
const browser = await launch();
try {
  const p = await browser.newPage();
  const errors = [];
  p.on('pageerror', e => errors.push(e.message));
  const args = `--benchmark_format=csv --benchmark_repetitions=${reps}`;
  await p.goto(pathToFileURL(resolve(page)).href + '#' + encodeURIComponent(args));
  await p.waitForFunction(() => window.qvBench && window.qvBench.done, null, { timeout: 600000, polling: 500 });
  const text = await p.evaluate(() => window.qvBench.text);
  if (errors.length || /^error: /m.test(text)) throw new Error(errors.concat(text).join('\n'));
  const ready = await pageReady(browser, resolve(page, '../index.html'), 4 * Number(reps));
  const row = (name, ms) => `"${name}_median",1,${(ms * 1e6).toFixed(1)},${(ms * 1e6).toFixed(1)},ns,,,,,\n`;
  writeFileSync(csv, text + row('PlaygroundReady', ready.playground) + row('BlankPageReady', ready.blank));
} finally {
  await browser.close();
}
