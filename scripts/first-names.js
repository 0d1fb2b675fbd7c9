'use strict';
// Writes lib/people/first-name-lists.mjs from the names it holds and the names given: each list
// sorted, each name once in its language, and front-coded (first-names.mjs reads that code).
//   node scripts/first-names.js add ru|uk male|female|either NAME...
//   node scripts/first-names.js remove ru|uk NAME...
//   node scripts/first-names.js print ru|uk male|female|either

const fs = require('node:fs');
const path = require('node:path');

const { firstNameLists } = require('../lib/people/first-name-lists.mjs');
const { namesOf, nameKey } = require('../lib/people/first-names.mjs');

const file = path.join(__dirname, '..', 'lib', 'people', 'first-name-lists.mjs');
const width = 92;

// The names of a list front-coded: a name that begins with the first letters of the name before
// it gives their number (up to 9) and then the rest (абдулазиз 5кадыр is абдулазиз абдулкадыр).
function frontCoded(names) {
  let previous = '';
  return names.map((name) => {
    let shared = 0;
    while (shared < 9 && name[shared] !== undefined && name[shared] === previous[shared]) ++shared;
    previous = name;
    return shared > 0 ? `${shared}${name.slice(shared)}` : name;
  });
}

function wrapped(words) {
  const lines = [];
  let line = '';
  for (const word of words) {
    if (line !== '' && line.length + word.length + 1 > width) {
      lines.push(line);
      line = word;
    } else {
      line = line === '' ? word : `${line} ${word}`;
    }
  }
  return [...lines, line];
}

function write(lists) {
  const source = fs.readFileSync(file, 'utf8');
  const header = source.slice(0, source.indexOf('export const firstNameLists'));
  let body = 'export const firstNameLists = {\n';
  for (const [lang, bySex] of Object.entries(lists)) {
    body += `  ${lang}: {\n`;
    for (const [sex, names] of Object.entries(bySex)) {
      const sorted = [...new Set(names.map((name) => name.toLowerCase()))].sort();
      const lines = wrapped(frontCoded(sorted)).map((line) => `      ${line}`);
      body += `    ${sex}: \`\n${lines.join('\n')}\n    \`,\n`;
    }
    body += '  },\n';
  }
  fs.writeFileSync(file, `${header}${body}};\n`);
}

function listsNow() {
  return Object.fromEntries(
    Object.entries(firstNameLists).map(([lang, bySex]) => [
      lang,
      Object.fromEntries(Object.entries(bySex).map(([sex, text]) => [sex, namesOf(text)])),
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
