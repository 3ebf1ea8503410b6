/*
 * Holds the site's style sheet, script and icon as constants and hands them out as views, which
 * stay valid for the whole run and need no allocation. The texts are tied to the HTML made
 * elsewhere: the colour classes are those AnsiHtml puts on its spans, the .page wrapper comes from
 * PageStart, and the script finds its elements by id, class and data attribute, so a name changed
 * on one side must change on the other. The script leaves a page alone where the filter or search
 * box is absent, which lets every page load the same one.
 */
#include "outputs/site/site_assets.h"

namespace orbilex {
namespace {

// Every colour reaches at least 4.5:1 on its scheme's background (WCAG AA): the terminal's
// dark blue and red do not, so the palette is the terminal's hues made lighter (or darker in
// the light scheme). The colour that equals the background (black, or white in the light
// scheme) is the page's own text colour.
constexpr std::string_view kStyle =
    R"css(:root{color-scheme:dark light;--bg:#0d1117;--panel:#161b22;--fg:#c9d1d9;--muted:#9da7b3;--link:#79c0ff;--line:#30363d;--badge-fg:#0d1117;--new:#56d364;--free:#e3b341;
--c0:var(--fg);--c1:#ff7b72;--c2:#56d364;--c3:#e3b341;--c4:#79a8ff;--c5:#e58fe5;--c6:#39c5cf;--c8:#a0a8b4;--c9:#ffa198;--c10:#7ee787;--c11:#f8e45c;--c12:#a5c8ff;--c13:#f4a6f4;--c14:#7ff0f5;--c15:#ffffff}
@media (prefers-color-scheme:light){:root{--bg:#ffffff;--panel:#f6f8fa;--fg:#1f2328;--muted:#59636e;--link:#0550ae;--line:#d0d7de;--badge-fg:#ffffff;--new:#116329;--free:#7d4e00;
--c0:#1f2328;--c1:#b31d28;--c2:#116329;--c3:#7d4e00;--c4:#0a45c2;--c5:#8a2b9e;--c6:#0b6171;--c8:#57606a;--c9:#cf222e;--c10:#1a7f37;--c11:#6e5a00;--c12:#0550ae;--c13:#a626a4;--c14:#086a75;--c15:var(--fg)}}
*,*::before,*::after{box-sizing:border-box}
[hidden]{display:none!important}
@media (scripting:none){.tools{display:none}}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;background:var(--bg);color:var(--fg);font:16px/1.5 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif}
.page{max-width:76rem;margin:0 auto;padding:.5rem 1rem 2rem}
a{color:var(--link)}
a:focus-visible,input:focus-visible{outline:2px solid var(--link);outline-offset:2px}
nav{display:flex;flex-wrap:wrap;gap:.25rem 1rem;align-items:center;margin:.25rem 0}
nav a{display:inline-block;min-height:24px;min-width:24px;padding:.5rem .25rem}
h1{font-size:1.5rem;line-height:1.25;margin:.5rem 0;overflow-wrap:break-word}
h2{font-size:1.15rem;margin:1.25rem 0 .5rem}
p{margin:.5rem 0}
.muted{color:var(--muted)}
.banner{margin:0 0 1rem;padding:.5rem;max-width:100%;overflow-x:auto;background:var(--panel);border-radius:4px;font:clamp(9px,1.6vw,14px)/1.15 "DejaVu Sans Mono",Consolas,"Courier New",monospace}
.tools{margin:.75rem 0}
.tools label{display:block;margin-bottom:.25rem}
input[type=search]{font:inherit;width:100%;max-width:32rem;min-height:44px;padding:.5rem .75rem;color:var(--fg);background:var(--panel);border:1px solid var(--muted);border-radius:4px}
ul.list{list-style:none;margin:0;padding:0;border-top:1px solid var(--line)}
ul.list>li{padding:.5rem 0;border-bottom:1px solid var(--line);content-visibility:auto;contain-intrinsic-size:auto 5rem}
li.area a{display:inline-block;min-height:24px;padding:.25rem 0;font-weight:600}
li.area .meta{display:block;color:var(--muted)}
li.file{display:grid;grid-template-columns:minmax(0,16ch) 7ch 11ch minmax(0,1fr);gap:0 1rem}
.n{font-family:"DejaVu Sans Mono",Consolas,monospace;font-weight:600;overflow-wrap:anywhere}
a.n{display:inline-block;min-height:24px}
.s{text-align:right;white-space:nowrap}
.d{white-space:nowrap;color:var(--muted)}
.t{overflow-wrap:break-word;min-width:0}
.t .keep{white-space:pre-wrap}
.t .cut{color:var(--muted);font-style:italic}
.b{display:inline-block;margin-right:.4rem;padding:0 .4rem;border-radius:3px;font-size:.8rem;font-weight:700;line-height:1.5;color:var(--badge-fg);vertical-align:.1em}
.b.new{background:var(--new)}
.b.free{background:var(--free)}
.in{grid-column:4;color:var(--muted);font-size:.9rem}
.in a{display:inline-block;min-height:24px}
ol.hits{margin:.5rem 0;padding-left:1.5rem}
ol.hits li{margin:.25rem 0;overflow-wrap:anywhere}
ol.hits a{display:inline-block;min-height:24px;padding:.1rem 0}
footer{margin-top:2rem;color:var(--muted);font-size:.9rem}
.c0{color:var(--c0)}.c1{color:var(--c1)}.c2{color:var(--c2)}.c3{color:var(--c3)}.c4{color:var(--c4)}.c5{color:var(--c5)}.c6{color:var(--c6)}.c8{color:var(--c8)}
.c9{color:var(--c9)}.c10{color:var(--c10)}.c11{color:var(--c11)}.c12{color:var(--c12)}.c13{color:var(--c13)}.c14{color:var(--c14)}.c15{color:var(--c15)}
@media (max-width:44rem){.page{padding:.25rem .75rem 1.5rem}
li.file{grid-template-columns:minmax(0,1fr) auto auto;gap:0 .75rem}
li.file .t,li.file .in{grid-column:1/-1}}
)css";

// No inline handler and nothing from elsewhere: the index's search loads the site's own data
// files as scripts (search-1.js, ...), which a browser allows from file:// as over http, where
// it refuses fetch().
constexpr std::string_view kScript = R"js('use strict';
(function () {
  var MAX_HITS = 200;
  function lower(s) { return s.toLowerCase(); }

  function setUpFilter() {
    var box = document.getElementById('filter');
    if (!box) return;
    var items = Array.prototype.slice.call(document.querySelectorAll('ul.list > li'));
    var texts = items.map(function (li) { return lower(li.textContent); });
    var shown = document.getElementById('filter-count');
    box.addEventListener('input', function () {
      var q = lower(box.value.trim());
      var n = 0;
      for (var i = 0; i < items.length; i++) {
        var hit = q === '' || texts[i].indexOf(q) >= 0;
        items[i].hidden = !hit;
        if (hit) n++;
      }
      shown.textContent = q === '' ? '' : n + ' of ' + items.length + ' shown';
    });
  }

  function pageName(area, page) {
    return 'area-' + area + (page > 1 ? '-' + page : '') + '.html';
  }

  function setUpSearch() {
    var box = document.getElementById('search');
    if (!box) return;
    var section = box.closest('.tools');
    var parts = parseInt(section.getAttribute('data-parts'), 10) || 0;
    var status = document.getElementById('search-status');
    var list = document.getElementById('search-hits');
    var titles = {};
    Array.prototype.forEach.call(document.querySelectorAll('a[data-area]'), function (a) {
      titles[a.getAttribute('data-area')] = a.textContent;
    });
    var names = [];
    var loaded = 0;
    var started = false;
    window.orbilexNames = function (rows) {
      Array.prototype.push.apply(names, rows);
      loaded++;
      if (loaded === parts) show();
    };
    function load() {
      if (started) return;
      started = true;
      if (parts === 0) { show(); return; }
      status.textContent = 'Loading the names\u2026';
      for (var p = 1; p <= parts; p++) {
        var s = document.createElement('script');
        s.src = 'search-' + p + '.js';
        s.onerror = function () { status.textContent = 'The names could not be loaded.'; };
        document.head.appendChild(s);
      }
    }
    function show() {
      if (loaded < parts) return;
      var q = lower(box.value.trim());
      while (list.firstChild) list.removeChild(list.firstChild);
      if (q === '') { status.textContent = ''; return; }
      var found = 0;
      for (var i = 0; i < names.length; i++) {
        var row = names[i];
        if (lower(row[3]).indexOf(q) < 0) continue;
        found++;
        if (found > MAX_HITS) continue;
        var li = document.createElement('li');
        var a = document.createElement('a');
        a.href = pageName(row[0], row[1]) + '#f' + row[2];
        a.textContent = row[3];
        li.appendChild(a);
        li.appendChild(document.createTextNode(' \u2014 ' + (titles[row[0]] || 'area ' + row[0])));
        list.appendChild(li);
      }
      status.textContent = found === 0 ? 'No file name holds \u201c' + box.value.trim() + '\u201d.' :
        found > MAX_HITS ? found + ' names found, the first ' + MAX_HITS + ' shown.' :
        found + (found === 1 ? ' name found.' : ' names found.');
    }
    box.addEventListener('focus', load);
    box.addEventListener('input', function () { load(); show(); });
  }

  setUpFilter();
  setUpSearch();
})();
)js";

// A page without an icon makes the browser ask for /favicon.ico, which no site of files has.
constexpr std::string_view kIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><rect width=\"16\" "
    "height=\"16\" rx=\"3\" fill=\"#0550ae\"/><path d=\"M4 4h8v2H4zm0 3h8v2H4zm0 3h5v2H4z\" "
    "fill=\"#fff\"/></svg>\n";

}  // namespace

// There is no class c7 because AnsiHtml opens no span for colour 7, the default. The light scheme
// only sets the variables again, so a colour that differs between the schemes belongs in both
// :root blocks. The [hidden] rule needs its !important: li.file sets display:grid, which would
// otherwise keep rows visible that the script's filter hides. A file row is a grid of four
// columns; below 44rem it has three, and the description takes the full width beneath them. That
// media block must stay last, since its li.file rule has the same specificity as the earlier one
// and wins by order alone.
std::string_view SiteStyle() { return kStyle; }
// PageStart loads the script with defer, so the elements exist when it looks for them. The name
// lists load at the first focus or input, and started keeps them from loading twice. Each list
// calls window.orbilexNames with its rows; show() draws nothing until all parts are in. A row
// holds area, page, item and name: [3, 2, 17, "A.ZIP"] links to area-3-2.html#f17, and pageName
// must number pages as PageSeries::PageName does, with no number for page 1. Counting goes on past
// MAX_HITS, so 350 matches show 200 links and the true total. Names are set through textContent,
// so markup in them stays text.
std::string_view SiteScript() { return kScript; }
// The drawing uses a grid of 16 by 16: a rounded square with three white bars, each 2 high, that
// start at heights 4, 7 and 10. The path closes each bar with z, which returns to the bar's start,
// so "m0 3" moves 3 down from there. The colours are written out because an icon is a document of
// its own, which the variables of the page's style sheet do not reach. For the same reason the
// xmlns attribute must stay: without it a browser does not draw a separate file as SVG.
std::string_view SiteIcon() { return kIcon; }

}  // namespace orbilex
