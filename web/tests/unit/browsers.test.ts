import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The check of the built page against the browsers it supports (tools/check_browsers.mjs), run on
// a site of one style sheet and one script: what Safari 15.4 lacks fails it unless the sheet says
// how the page does without it; what Safari 15.4, Chrome 109 and Firefox 115 all have passes.
const checker = fileURLToPath(new URL('../../../tools/check_browsers.mjs', import.meta.url));

const kCases: { what: string; css?: string; js?: string; found: RegExp | null }[] = [
  { what: 'container units with no fallback', css: '#a { width: 50cqw; }', found: /cqw/ },
  { what: 'container units under @supports', css: '#a { width: 50%; }\n@supports (width: 1cqw) { #a { width: 50cqw; } }', found: null },
  { what: 'balanced lines with nothing said', css: '#a { text-wrap: balance; }', found: /text-wrap: balance/ },
  { what: 'balanced lines said to do without', css: '/* browsers: the lines break as they come */\n#a { text-wrap: balance; }', found: null },
  { what: 'balanced lines after a comment on something else', css: '/* the title */\n#a { text-wrap: balance; }', found: /text-wrap/ },
  { what: 'a style every browser has', css: '#a { height: 100dvh; }\n@layer x { #a { inset: 0; } }', found: null },
  { what: 'a class static block', js: 'class A { static { A.b = 1; } }', found: /ClassStaticBlocks/ },
  { what: 'AbortSignal.timeout', js: 'fetch("x", { signal: AbortSignal.timeout(5) });', found: /AbortSignal\.timeout/ },
  { what: 'CompressionStream', js: 'new CompressionStream("gzip");', found: /CompressionStream/ },
  { what: 'a name of its own that shadows an API', js: 'const AbortSignal = { timeout: () => 0 };\nAbortSignal.timeout();', found: null },
  // Safari before 27 runs it, but not when two modules import one that waits.
  { what: 'a top-level await', js: 'await 0;', found: /TopLevelAwait/ },
  { what: 'a script every browser runs', js: 'const o = structuredClone({});\nObject.hasOwn(o, "a");\n[1].at(-1);\n[1].findLast(Boolean);', found: null },
];

for (const { what, css, js, found } of kCases) {
  test(`the browser check ${found ? 'fails' : 'passes'} ${what}`, () => {
    const site = mkdtempSync(path.join(tmpdir(), 'tavimo-browsers-'));
    try {
      writeFileSync(path.join(site, 'style.css'), css ?? '#a { color: #000; }');
      writeFileSync(path.join(site, 'main.js'), js ?? 'document.title = "a";');
      const run = spawnSync(process.execPath, [checker, site], { encoding: 'utf8' });
      const output = run.stdout + run.stderr;
      if (found) {
        assert.equal(run.status, 1, output);
        assert.match(output, found);
      } else {
        assert.equal(run.status, 0, output);
      }
    } finally {
      rmSync(site, { recursive: true, force: true });
    }
  });
}
