// The engine's calls as the people API declines a field with them: (name, kind, request), for the
// kind 'names', 'surnames' or 'patronymics' and the request code of the person's case, sex and
// language (the engine's requestCode), each one call of the engine's flexCoded
// (lib/engine/keyword-codes.mjs, declinerByCode).

import { plainEnding } from './text.mjs';

// mended: the rule data with its mends, which the people API declines with; raw: flex's own,
// for raw endings. plainFor(apostrophe): mended for plain names only (undefined for any other),
// which hold no stored form of their own (declineField), its answers written as plain text with
// `apostrophe` as a whole: an answer made from a change takes endings written so already, at no
// cost of its own. The plain decliners of a few apostrophes are kept. rawPlain: raw for plain
// names only.
export function decliners(engine) {
  const mended = engine.declinerByCode({ mended: true });
  const raw = engine.declinerByCode({ mended: false });
  const rawPlain = engine.declinerByCode({ mended: false, plainOnly: true });
  // The last apostrophe's decliner, which most calls ask for again, is kept apart from the Map.
  const plainDecliners = new Map();
  let lastApostrophe;
  let lastDecliner;
  function plainFor(apostrophe) {
    if (apostrophe === lastApostrophe) return lastDecliner;
    let decliner = plainDecliners.get(apostrophe);
    if (decliner === undefined) {
      const write = (text) => plainEnding(text, apostrophe);
      // The module writes the answers it makes as strings itself, with its apostrophe.
      const plainText = apostrophe === String.fromCharCode(engine.flexProtocol.plainApostrophe);
      decliner = engine.declinerByCode({ mended: true, write, plainOnly: true, plainText });
      if (plainDecliners.size >= 8) plainDecliners.clear();
      plainDecliners.set(apostrophe, decliner);
    }
    lastApostrophe = apostrophe;
    lastDecliner = decliner;
    return decliner;
  }
  return { mended, raw, rawPlain, plainFor };
}
