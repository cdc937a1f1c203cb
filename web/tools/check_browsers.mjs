// Holds the built page to the browsers it supports, the browserslist in web/package.json: its
// style sheets through doiuse (caniuse's data) and MDN's compatibility data, which knows
// properties, values and units doiuse does not; its scripts (ours, the service worker and
// emscripten's glue) through eslint-plugin-compat for the browsers' APIs and es-check for the
// language itself. A style some of those browsers lack passes only where the sheet says how the
// page does without it: under an @supports that tests for it, or after a comment beginning
// "browsers:" just before the declaration or its rule.
//
// usage: node tools/check_browsers.mjs SITE   prints each finding and exits 1 if there is any
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import browserslist from 'browserslist';
import DoIUse from 'doiuse/lib/DoIUse.js';
import { ESLint } from 'eslint';
import compat from 'eslint-plugin-compat';
import postcss from 'postcss';

const web = path.dirname(path.dirname(new URL(import.meta.url).pathname));
const site = path.resolve(process.argv[2] ?? path.join(web, '../build-web/site'));
const browsers = browserslist.loadConfig({ path: web });
const bcd = createRequire(import.meta.url)('@mdn/browser-compat-data');
const findings = [];

const files = (ending) =>
  readdirSync(site, { recursive: true })
    .filter((name) => name.endsWith(ending))
    .sort();

// The oldest version of each browser in the list, by MDN's name for it.
const kMdnNames = {
  safari: 'safari', ios_saf: 'safari_ios', chrome: 'chrome', edge: 'edge', firefox: 'firefox',
  and_chr: 'chrome_android', and_ff: 'firefox_android', samsung: 'samsunginternet_android',
};
const version = (text) => String(text).replace(/^≤/, '').split('-')[0].split('.').map(Number);
const older = (a, b) => {
  for (let i = 0; i < Math.max(a.length, b.length); ++i) if ((a[i] ?? 0) !== (b[i] ?? 0)) return (a[i] ?? 0) < (b[i] ?? 0);
  return false;
};
const oldest = {};
for (const entry of browserslist(browsers)) {
  const [name, at] = entry.split(' ');
  const mdn = kMdnNames[name];
  if (!mdn) throw new Error(`${entry}: no MDN name for this browser`);
  if (!oldest[mdn] || older(version(at), oldest[mdn])) oldest[mdn] = version(at);
}

// The browsers of the list that lack a feature MDN describes, or have only part of it.
function lacking(compat) {
  const lack = [];
  for (const [browser, since] of Object.entries(oldest)) {
    const statements = [compat.support[browser] ?? { version_added: false }].flat();
    // A version MDN gives as "preview" (not released) or not at all is none of the list's.
    const released = (added) => added === true || (typeof added === 'string' && !version(added).some(Number.isNaN));
    const whole = statements.some(
      (s) => !s.prefix && !s.alternative_name && !s.flags && !s.partial_implementation && released(s.version_added)
        && (s.version_added === true || !older(since, version(s.version_added))) && !s.version_removed,
    );
    if (!whole) lack.push(`${browser} ${since.join('.')}`);
  }
  return lack;
}

// What the page's styles use that MDN knows: each property, the keywords of its value that MDN
// describes for it, and its units.
const kUnits = [
  [/^(cq(w|h|i|b|min|max))$/, 'container_query_length_units'],
  [/^dv(w|h|i|b|min|max)$/, 'viewport_percentage_units_dynamic'],
  [/^sv(w|h|i|b|min|max)$/, 'viewport_percentage_units_small'],
  [/^lv(w|h|i|b|min|max)$/, 'viewport_percentage_units_large'],
  [/^(lh|rlh|ic|cap|rch|rex|ric|rcap)$/, null],
];
function mdnFeatures(decl) {
  const used = [];
  const property = bcd.css.properties[decl.prop.toLowerCase()];
  if (property) {
    used.push([decl.prop, property.__compat]);
    for (const word of decl.value.toLowerCase().match(/[a-z][a-z-]*/g) ?? [])
      if (property[word]?.__compat && word !== decl.prop) used.push([`${decl.prop}: ${word}`, property[word].__compat]);
  }
  for (const [, , unit] of decl.value.matchAll(/(\d|\.)([a-z]+)\b/gi)) {
    for (const [pattern, key] of kUnits) {
      if (!pattern.test(unit.toLowerCase())) continue;
      const feature = bcd.css.types.length[key ?? unit.toLowerCase()];
      if (feature) used.push([`the unit ${unit}`, feature.__compat]);
    }
  }
  return used;
}

// Whether the sheet says how the page does without what this node uses.
function allowed(node) {
  for (let at = node; at && at.type !== 'root'; at = at.parent) {
    if (at.type === 'atrule' && at.name.toLowerCase() === 'supports') return true;
  }
  const saidBefore = (n) => {
    const before = n?.prev();
    return before?.type === 'comment' && /^browsers:/i.test(before.text);
  };
  return saidBefore(node) || (node.parent?.type === 'rule' && saidBefore(node.parent));
}

function where(file, node) {
  return `${file}:${node.source?.start?.line}:${node.source?.start?.column}`;
}

async function checkStyles() {
  for (const file of files('.css')) {
    const css = readFileSync(path.join(site, file), 'utf8');
    const doiuse = new DoIUse({
      browsers,
      onFeatureUsage: ({ usage, featureData }) => {
        if (!allowed(usage)) findings.push(`${where(file, usage)}: ${featureData.title} is missing or partial in ${[featureData.missing, featureData.partial].filter(Boolean).join('; ')}`);
      },
    });
    const root = (await postcss([doiuse]).process(css, { from: path.join(site, file) })).root;
    root.walkDecls((decl) => {
      if (decl.prop.startsWith('--') || allowed(decl)) return;
      for (const [what, compat] of mdnFeatures(decl)) {
        const lack = lacking(compat);
        if (lack.length) findings.push(`${where(file, decl)}: ${what} is missing or partial in ${lack.join(', ')}`);
      }
    });
  }
}

// Static members of the browsers' interfaces and of the language's built-ins (AbortSignal.timeout,
// Object.hasOwn), which eslint-plugin-compat's list leaves out: each use of one by a global's name.
const staticMembers = {
  meta: { type: 'problem', schema: [] },
  create(context) {
    return {
      MemberExpression(node) {
        if (node.computed || node.object.type !== 'Identifier' || node.property.type !== 'Identifier') return;
        const [object, member] = [node.object.name, node.property.name];
        const scope = context.sourceCode.getScope(node);
        const reference = scope.references.find((r) => r.identifier === node.object);
        if (reference?.resolved?.defs.length) return; // a name of the script's own
        const feature = bcd.api[object]?.[`${member}_static`] ?? bcd.javascript.builtins[object]?.[member];
        if (!feature?.__compat) return;
        const lack = lacking(feature.__compat);
        if (lack.length) context.report({ node, message: `${object}.${member} is missing or partial in ${lack.join(', ')}` });
      },
    };
  },
};

async function checkScripts() {
  const eslint = new ESLint({
    cwd: site,
    overrideConfigFile: true,
    overrideConfig: [
      {
        files: ['**/*.js'],
        languageOptions: { ecmaVersion: 'latest', sourceType: 'module' },
        plugins: { compat, tavimo: { rules: { 'static-members': staticMembers } } },
        settings: { browsers },
        rules: { 'compat/compat': 'error', 'tavimo/static-members': 'error' },
      },
    ],
  });
  for (const result of await eslint.lintFiles(files('.js')))
    for (const m of result.messages) findings.push(`${path.relative(site, result.filePath)}:${m.line}:${m.column}: ${m.message}`);

  // The language: syntax and built-ins each browser of the list runs.
  const esCheck = spawnSync(
    process.execPath,
    [path.join(web, 'node_modules/es-check/lib/cli/index.js'), 'checkBrowser', '--checkFeatures', '--module',
      '--browserslistPath', path.join(web, 'package.json'), '--noColor', '--noCache', ...files('.js').map((f) => path.join(site, f))],
    { encoding: 'utf8' },
  );
  if (esCheck.status !== 0) findings.push(`es-check: ${(esCheck.stdout + esCheck.stderr).match(/error: .*/g)?.join('\n') ?? esCheck.stderr}`);
}

// A wrong folder would pass with nothing checked.
if (!existsSync(site) || !files('.css').length || !files('.js').length) {
  console.log(`${site}: no style sheet or no script to check`);
  process.exit(1);
}
await checkStyles();
await checkScripts();
for (const finding of findings) console.log(finding);
if (findings.length) {
  console.log(`The page uses ${findings.length} feature(s) beyond its browsers (web/package.json) without a fallback.`);
  process.exit(1);
}
console.log(`The page's ${files('.css').length} style sheets and ${files('.js').length} scripts fit its browsers: ${browsers.join(', ')}.`);
