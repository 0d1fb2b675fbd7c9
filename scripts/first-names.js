'use strict';
// Writes lib/people/first-name-lists.mjs from the names it holds and the names given: each list
// sorted, each name once in its language, in the lists' code (listOf of first-name-lists.mjs).
//   node scripts/first-names.js add ru|uk male|female|either NAME...
//   node scripts/first-names.js remove ru|uk NAME...
//   node scripts/first-names.js print ru|uk male|female|either

const fs = require('node:fs');
const path = require('node:path');

const { firstNameLists, listOf, namesOf } = require('../lib/people/first-name-lists.mjs');
const { nameKey } = require('../lib/people/first-names.mjs');

const file = path.join(__dirname, '..', 'lib', 'people', 'first-name-lists.mjs');
// As the formatter (biome.json) lays them out: a list that fits on the line of its sex, or
// lines of the list's pieces joined by +.
const width = 100;
const pieceIndent = ' '.repeat(6);

// The list cut between names into pieces that fit a line as `piece` +.
function pieces(list) {
  const room = width - pieceIndent.length - '`` +'.length;
  const cuts = [];
  let start = 0;
  let lastCut = 0;
  for (let i = 1; i <= list.length; ++i) {
    const nameStarts = i === list.length || /[\d ]/.test(list[i]);
    if (!nameStarts) continue;
    if (i - start > room && lastCut > start) {
      cuts.push(list.slice(start, lastCut));
      start = lastCut;
    }
    lastCut = i;
  }
  return [...cuts, list.slice(start)];
}

function listSource(sex, list) {
  const oneLine = `    ${sex}: \`${list}\`,`;
  if (oneLine.length <= width) return oneLine;
  const lines = pieces(list).map((piece) => `${pieceIndent}\`${piece}\``);
  return `    ${sex}:\n${lines.join(' +\n')},`;
}

function write(lists) {
  const source = fs.readFileSync(file, 'utf8');
  const header = source.slice(0, source.indexOf('export const firstNameLists'));
  let body = 'export const firstNameLists = {\n';
  for (const [lang, bySex] of Object.entries(lists)) {
    body += `  ${lang}: {\n`;
    for (const [sex, names] of Object.entries(bySex)) {
      const sorted = [...new Set(names.map((name) => name.toLowerCase()))].sort();
      body += `${listSource(sex, listOf(sorted))}\n`;
    }
    body += '  },\n';
  }
  fs.writeFileSync(file, `${header}${body}};\n`);
}

function listsNow() {
  return Object.fromEntries(
    Object.entries(firstNameLists).map(([lang, bySex]) => [
      lang,
      Object.fromEntries(Object.entries(bySex).map(([sex, list]) => [sex, namesOf(list)])),
    ]),
  );
}

function main([command, lang, ...rest]) {
  const lists = listsNow();
  if (!lists[lang]) throw new Error(`no language ${lang}: use ru or uk`);
  if (command === 'print') {
    console.log(lists[lang][rest[0]].join('\n'));
    return;
  }
  const [sex, ...names] = command === 'add' ? rest : [undefined, ...rest];
  const keys = new Set(names.map(nameKey));
  for (const list of Object.keys(lists[lang])) {
    lists[lang][list] = lists[lang][list].filter((name) => !keys.has(nameKey(name)));
  }
  if (command === 'add') lists[lang][sex].push(...names);
  else if (command !== 'remove') throw new Error('use add, remove or print');
  write(lists);
}

main(process.argv.slice(2));
