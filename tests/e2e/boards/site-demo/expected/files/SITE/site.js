'use strict';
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
