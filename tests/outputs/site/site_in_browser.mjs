// SPDX-License-Identifier: MIT
// Loads every page of one or more web sites (HTMLDIR directories) in Debian's chromium through
// puppeteer-core, from file:// as a caller opens a downloaded site, and checks what a person
// would see:
//   - every page loads with no console error, no uncaught exception and no CSP violation;
//   - the entries: each area's pages together show the count the index gives it, new.html's
//     pages the count they announce, and every page links only to pages that are there;
//   - at 400 px the document is no wider than the viewport (a DOM measurement);
//   - the DOM holds only the site's own elements and attributes, a script only from the site,
//     a link only to the site's pages or under the link template's prefix (LINK_PREFIX);
//   - the index's search loads its names and finds the first file of the board.
//
//   CHROME_PATH=/usr/bin/chromium node site_in_browser.mjs SITE_DIR[=LINK_PREFIX] ...
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const ELEMENTS = new Set(['HTML', 'HEAD', 'META', 'TITLE', 'LINK', 'SCRIPT', 'BODY', 'DIV',
  'HEADER', 'NAV', 'A', 'MAIN', 'PRE', 'SPAN', 'H1', 'H2', 'P', 'SECTION', 'LABEL', 'INPUT',
  'OL', 'UL', 'LI', 'FOOTER', 'BR']);
const ATTRIBUTES = new Set(['lang', 'charset', 'name', 'content', 'http-equiv', 'rel', 'href',
  'src', 'defer', 'class', 'id', 'title', 'hidden', 'aria-label', 'aria-live', 'data-parts',
  'data-area', 'for', 'type', 'autocomplete']);
const SITE_LINK = /^(index|new|area-\d+)(-\d+)?\.html(#f\d+)?$|^site\.css$/;
const SITE_SCRIPT = /^(site|search-\d+)\.js$/;

let failures = 0;
function fail(message) {
  failures++;
  console.log(`FAIL: ${message}`);
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROME_PATH || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--allow-file-access-from-files'],
});

// Opens one page; returns what the checks need, or null when it did not load.
async function open(page, file) {
  const problems = [];
  const onConsole = (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); };
  const onError = (e) => problems.push(`exception: ${e.message}`);
  page.on('console', onConsole);
  page.on('pageerror', onError);
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (e) => {
      console.error(`CSP violation: ${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  let facts = null;
  try {
    await page.goto(pathToFileURL(file).href, { waitUntil: 'load', timeout: 60000 });
    facts = await page.evaluate(() => {
      const elements = [...document.querySelectorAll('*')].map((el) => ({
        tag: el.tagName,
        attributes: [...el.attributes].map((a) => [a.name, a.value]),
      }));
      return {
        entries: document.querySelectorAll('li.file').length,
        areas: [...document.querySelectorAll('li.area')].map((li) => ({
          href: li.querySelector('a').getAttribute('href'),
          meta: li.querySelector('.meta').textContent,
        })),
        intro: (document.querySelector('main p.muted') || { textContent: '' }).textContent,
        next: (document.querySelector('a[rel=next]') || { getAttribute: () => null })
          .getAttribute('href'),
        links: [...document.querySelectorAll('a[href]')].map((a) => ({
          href: a.getAttribute('href'), name: a.classList.contains('n') })),
        elements,
        scrollWidth: document.documentElement.scrollWidth,
        innerWidth: window.innerWidth,
      };
    });
  } catch (e) {
    problems.push(`load: ${e.message}`);
  }
  page.off('console', onConsole);
  page.off('pageerror', onError);
  for (const p of problems) fail(`${file}: ${p}`);
  return facts;
}

function checkDom(file, facts, prefix) {
  for (const el of facts.elements) {
    if (!ELEMENTS.has(el.tag)) fail(`${file}: an element not of the site: ${el.tag}`);
    if (el.tag === 'SCRIPT' && !el.attributes.some(([name]) => name === 'src')) {
      fail(`${file}: a script in the page`);
    }
    for (const [name, value] of el.attributes) {
      if (!ATTRIBUTES.has(name)) fail(`${file}: an attribute not of the site: ${name}="${value}"`);
      if (el.tag === 'SCRIPT' && name === 'src' && !SITE_SCRIPT.test(value)) {
        fail(`${file}: a script from elsewhere: ${value}`);
      }
    }
  }
  for (const link of facts.links) {
    if (link.name) {
      if (!prefix || !link.href.startsWith(prefix)) fail(`${file}: a name links to ${link.href}`);
    } else if (!SITE_LINK.test(link.href)) {
      fail(`${file}: a link that leaves the site: ${link.href}`);
    }
  }
}

let pagesLoaded = 0;
for (const arg of process.argv.slice(2)) {
  const [dir, prefix] = arg.split('=');
  const pages = fs.readdirSync(dir).filter((f) => f.endsWith('.html')).sort();
  const page = await browser.newPage();
  await page.setViewport({ width: 400, height: 800 });
  const seen = new Map();
  for (const name of pages) {
    const facts = await open(page, path.join(dir, name));
    if (!facts) continue;
    pagesLoaded++;
    seen.set(name, facts);
    checkDom(path.join(dir, name), facts, prefix);
    if (facts.scrollWidth > facts.innerWidth) {
      fail(`${dir}/${name}: ${facts.scrollWidth} px wide in a viewport of ${facts.innerWidth} px`);
    }
    for (const link of facts.links) {
      const target = link.href.split('#')[0];
      if (!link.name && target.endsWith('.html') && !pages.includes(target)) {
        fail(`${dir}/${name} links to ${target}, which is not there`);
      }
    }
  }
  // Follows a series of pages from its first, adding up their entries.
  const seriesEntries = (first) => {
    let total = 0;
    for (let name = first; name; name = seen.get(name)?.next) {
      if (!seen.has(name)) { fail(`${dir}: ${name} missing`); break; }
      total += seen.get(name).entries;
    }
    return total;
  };
  let boardFiles = 0;
  for (let name = 'index.html'; name; name = seen.get(name)?.next) {
    const index = seen.get(name);
    if (!index) { fail(`${dir}: ${name} missing`); break; }
    for (const area of index.areas) {
      const m = /^(\d+) files?/.exec(area.meta);
      const expected = m ? Number(m[1]) : 0;
      boardFiles += expected;
      const shown = seriesEntries(area.href);
      if (shown !== expected) fail(`${dir}/${area.href}: ${shown} entries, the index says ${expected}`);
    }
  }
  const announced = Number((/^(\d+) files? of the last/.exec(seen.get('new.html')?.intro || '') || [0, -1])[1]);
  const newShown = seriesEntries('new.html');
  if (newShown !== announced) fail(`${dir}/new.html: ${newShown} entries, it says ${announced}`);

  // The search, as a caller uses it: its data load from the site's own script files.
  if (boardFiles > 0) {
    const firstName = fs.readFileSync(path.join(dir, 'search-1.js'), 'utf8')
      .match(/\[\d+,\d+,\d+,("(?:[^"\\]|\\.)*")\]/);
    const query = JSON.parse(firstName[1]).slice(0, 3);
    await open(page, path.join(dir, 'index.html'));
    await page.type('#search', query);
    try {
      await page.waitForFunction(() => document.querySelectorAll('#search-hits li').length > 0,
        { timeout: 30000 });
    } catch (e) {
      fail(`${dir}/index.html: the search for "${query}" shows nothing`);
    }
  }
  await page.close();
  console.log(`${dir}: ${pages.length} pages, ${boardFiles} files, ${newShown} new`);
}
await browser.close();
if (pagesLoaded === 0) fail('no page loaded');
console.log(failures === 0 ? `PASS: ${pagesLoaded} pages in the browser` : `${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
