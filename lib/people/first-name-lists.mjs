// The project's own lists of first names, Russian and Ukrainian, each with the sex of those who
// bear it, 'either' for the names that men and women both bear (Саша, Женя, Валя). They hold the
// full forms, the common diminutives, and the Central Asian, Caucasian and other names common in
// both countries, written by this project from the first-name rules and the grammar.
// `node scripts/first-names.js` adds, removes and prints names, and writes the lists anew.
//
// One string per language and sex (listOf writes it, NameReader and namesOf read it): the names
// in small letters, sorted, each letter one Latin character of `latinLetters` (а a, б b, в v,
// ... я A), and each name that begins with the first letters of the one before it written as
// their number and the rest; a name that shares none with it begins after a space (абдулазиз
// абдулкадыр абрам борис is abdulaziz5kadYr2ram boris). Latin letters take one byte of UTF-8
// where Cyrillic ones take two, and no separator is needed after a number, which makes the lists,
// in the browser entry, a fifth smaller compressed.

// Each Cyrillic letter (and apostrophe, hyphen) of a name, and its Latin character.
const cyrillicLetters = "абвгґдеєёжзиіїйклмнопрстуфхцчшщъыьэюяʼ'-";
const latinLetters = 'abvgGdeEOjziIJyklmnoprstufhcCwWQYqxUA"\'-';

/**
 * A table by the code of each Latin character of the lists: what `unitOf` gives its letter.
 * @param {(letter: string) => number} unitOf
 */
export function unitsOfLatin(unitOf) {
  const units = new Uint16Array(128);
  for (let i = 0; i < latinLetters.length; ++i) {
    units[latinLetters.charCodeAt(i)] = unitOf(cyrillicLetters[i]);
  }
  return units;
}

const lettersOfLatin = unitsOfLatin((letter) => letter.charCodeAt(0));
const latinOfLetter = new Map([...cyrillicLetters].map((letter, i) => [letter, latinLetters[i]]));

// The longest prefix that a name gives as a number: one digit. The longest name.
const longestShared = 9;
const longestName = 64;
const zero = 0x30;
const space = 0x20;

function sharedLength(name, previous) {
  let shared = 0;
  while (shared < longestShared && shared < name.length && name[shared] === previous[shared]) {
    ++shared;
  }
  return shared;
}

function latinOf(letters) {
  let latin = '';
  for (const letter of letters) {
    const character = latinOfLetter.get(letter);
    if (character === undefined) throw new Error(`no Latin character for ${letter} (${letters})`);
    latin += character;
  }
  return latin;
}

/**
 * A list's string of the names, which are in small letters, sorted and each once.
 * @param {string[]} names
 */
export function listOf(names) {
  let list = '';
  let previous = '';
  for (const name of names) {
    if (name.length > longestName) throw new Error(`${name} is longer than ${longestName} letters`);
    const shared = sharedLength(name, previous);
    if (shared > 0) list += shared;
    else if (list !== '') list += ' ';
    list += latinOf(name.slice(shared));
    previous = name;
  }
  return list;
}

/**
 * Reads a list's names in turn, with no string made of them: each next() that returns true puts
 * the next name's units in `units`, the first `length` of them, its letters as `unitsOfLatin`
 * gives them. The first-name table is made of every listed name on the first call of a process
 * that tells a sex, and a reader of units makes it in half the time that strings of them take.
 */
export class NameReader {
  /**
   * @param {string} list
   * @param {Uint16Array} unitOfLatin a table that unitsOfLatin made
   * @param {{ start: number, end: number }} [run] the run of the list to read (runsOf), else all
   */
  constructor(list, unitOfLatin, { start, end } = { start: 0, end: list.length }) {
    this.list = list;
    this.unitOfLatin = unitOfLatin;
    this.units = new Uint16Array(longestName);
    this.length = 0;
    this.at = start;
    this.end = end;
    this.shared = 0;
  }

  next() {
    const { list, unitOfLatin, units, end } = this;
    if (this.at >= end) return false;
    let length = this.shared;
    let i = this.at;
    for (; i < end; ++i) {
      const code = list.charCodeAt(i);
      const shared = code === space ? 0 : code - zero;
      if (shared >= 0 && shared <= longestShared) {
        this.shared = shared;
        break;
      }
      if (length === longestName) throw new Error(`a name of the list at ${i} is too long`);
      units[length++] = unitOfLatin[code];
    }
    this.at = i + 1;
    this.length = length;
    return true;
  }
}

/**
 * The most units that names written in `characters` characters of a list can have: each
 * character gives a letter, or a prefix of at most longestShared letters.
 * @param {number} characters
 */
export function mostUnitsOf(characters) {
  return characters * longestShared;
}

/**
 * The runs of a list between its spaces, each the names of one first letter (which the name
 * after a space does not share with the one before), with the code of that letter's Latin
 * character. A NameReader reads a run as it does the list.
 * @param {string} list
 * @returns {{ start: number, end: number, first: number }[]}
 */
export function runsOf(list) {
  const runs = [];
  for (let start = 0; start < list.length; ) {
    const space = list.indexOf(' ', start);
    const end = space < 0 ? list.length : space;
    runs.push({ start, end, first: list.charCodeAt(start) });
    start = end + 1;
  }
  return runs;
}

/**
 * The names of a list, in small letters.
 * @param {string} list
 */
export function namesOf(list) {
  const names = [];
  const reader = new NameReader(list, lettersOfLatin);
  while (reader.next()) names.push(String.fromCharCode(...reader.units.subarray(0, reader.length)));
  return names;
}

export const firstNameLists = {
  ru: {
    male:
      `aaron1bakar2duvali4laziz5kadYr5la7h5muslim5hakim4rahman6wid2ram4ham4wka2u3bakar3zar3w` +
      `1vangard2gust6in2dey2elq3nir3rkiy4qAn2ksentiy2raam3eliy2tandil1gap4iy5t3fodor5n2gey2ey1dam` +
      `3han2ilet4q2lan2olqf2rian6o1zamat3riy3t2er2iz4bek1yaal2bar3ek2var2damir4r3Yn2k2naz2rat2sen` +
      `2tugan1kakiy2bar5jon2jol2ila3m2malq2op2sOn1lan2diAr2eks5andr6wka5ey5iy2iasker3bek3jon3k3m` +
      `4pawa3piy3han3wer3Ar2lahverdi2maz5bek4t2pamYs2tYnbek2fOr2qbert3fred2Owa1mvrosiy2ir4an4han` +
      `2os2filohiy1naniy3stasiy3toliy2var2dre5as5y4ian4on6iy7k4Uha5wa2zor2ikey4ita3sim2ri2tip3on` +
      `5iy6n6o4w5a2fim1pollinariy5on6s1ram2bi2gen2dawir2efa4iy2ian3starh2kadiy2man3en2no4lqd2on` +
      `2sanali3en5iy5tiy3lan6bek2tak3emiy3ur3Uw3Om2utUn2helay3ip2CYn1san3f2et2kar2lan5bek2hat` +
      `1fanasiy2inogen1hmad5ulla5han4t3ed4t2sar1wot1Ub2r1Az bagautdin3rat2dri2jen2ir2yras3sangur` +
      `2kYt2lqtazar2to4r3raz2hadYr3ram4om3tiAr5Or4ovar3Yt2Ar1ekbolot3zat3o3sultan3han2ndjamin` +
      `3edikt2sik3lan1idzina2slan1obur2gdan2jidar2lat3eslav2nifatiy2ris5ik5lav3uh3qka3A2An1rayan` +
      `2onislav2uno1udimir2lat1xligto vaagn2vila2giz4f3ram2dik4m3qka3Uwa2ja2zgen2kif2lentin4ra` +
      `5ian6y5ka3qter2neCka3qka3A2rdan3laam5m3sonofiy3tan3folomey2siliy3qka3A2htang2clav2Cagan3e` +
      `1elizar4mir2nedikt3iamin3ceslav3qAmin1ianor2kentiy3tor6in3ul2len3or3q4gelqm2ncent2ssarion` +
      `3han2taliy3olqd3qka3A3Ok1lad4igor5k5len5mir5slav5Ar4len3s4timil1ova4n3ka3oCka3Cik2islav` +
      `2lodar5A3qga4demar2nifatiy1ram1sevolod3mil1uk3ol2sal1Ywata3eslav1ACek4slav gabdrahman4ulla` +
      `2vriil5la2gik2dji5murad2ziz4nur2yk2laktion2mlet2ns2regin3ik4fulla3ri2san5guseyn3par1evorg` +
      `2deon2ydar2ktor2la4siy3iy2na3nadiy3rih2orgiy2ra4kliy4sim3man4ogen1ivi2orgi2rw2A1leb1ogi` +
      `2razd3dey3islav2stomir6Ysl2Ca2wa1radimir3yr3nt2igoriy3wa4ka1uram3gen3iy2seyn6gulu david4t` +
      `3lat2mian4r2n3iel4il4la4xlq4Ar3qka3A2riy4uw2stan2ud1ementiy3id3qAn2ni4s5ka3Cik1jabrail3mal` +
      `4bulat4wed5id3far2eyms3k3mal3ngiz2on3har1idar2ego2lmurod3wod3qwat2ma3ka3on2nar2onisiy` +
      `1mitriy1obrogost5mir5slav4YnA2dik2kka2nat3dok2rji3imedont3ofey2sYm1ragow1qulustan1xvid` +
      `2nixl evgeniy3raf2dokim2lampiy3ogiy2meniy2sey3tafiy4igney4ratiy2tihiy2fimiy1gor4uwka1lizar` +
      `3sey2pidiy6for1melqAn4A1pifan1rast4Yl2bolat2emey2jan3igit2kebulan3in2lan2mil3olay2ofey2Oma` +
      `4ka1fim4ka2rem javohir2mwid2n3dar4os3ibek2rgal2slan3ur2hongir1enek3iw1oldowbek2ra3j3ik3ka` +
      ` zavid2gir2ynutdin2kir2lman2rif2ur4bek2har5iy5ka1viad1elimhan1innat3oviy2A1orik2sima` +
      `1ulqfat2rab2far iakinf1bragim7halil4him3ohim1van1gnat5iy2orq4Ok5wa1dris1eronim1zmail2ot` +
      `2railq2A3slav1kram1lariy5on2iodor3A2larion2hom2qgam5r4iz3dar4us3mir3nar4ur3sur3fat3ham3wat` +
      `3A4s2Uha3wa1nal4uk2nokentiy2saf1oakim3nn2v2na2sif1pat4iy2polit1rakliy2gaw2ek1sa3ak3y2idor` +
      `2kandar6er2lam3ombek2mail2rafil1tan1chak1Uliy yens kazbek3imir2y3rat2llistrat2milq2nat` +
      `2piton2rapet3im3l4os3p2sqAn2haber1evin2mal2wa1ir3ilka5l3Uha4wa1lavdiy3us2ementiy2im4ent7iy` +
      `1olqka3UnA3A4n2mil2ndrat7iy3on3stantin2rney4il6iy2stA5n1ristofer2onid1uanYw2banYCbek2zqma` +
      `3A2mar2priAn2rban1xskil1Amran lavr4entiy2dislav2zarq2rs2wa1ev3an3on2yb2ma2on4ard4id4tiy` +
      `3polqd2Ci1iam1ongin1uidji3s2ka3ian3qAn2pp1Ubim3omir4slav2dvig2cian1Ova2nqka3A2ha2wa mavlet` +
      `3rikiy2gomed7rasul7wapi6t2diAr2ykl2kar5iy3edon3s4im6ilian6ka4ud2lahiy3ik2mant3ed3ikon3uka` +
      `2nsur3uil2rat3dariy3io3k3len3selq3temqAn4in6ian5ros4Yn2tvey6ka3teo3Uwa2hmud1ger1eyram` +
      `2letiy2ndelq2rab3kuriy2fodiy2hrubon3ti2Cislav1igelq3ran2dhat2lan3iy3oslav2na2ras3za4o3on` +
      `4slav2trofan3qka3A4y2ha4il3ey2wa4nA3enqka3ka1krtiC1ovsar2dest2isey2ywe2key1stislav1ubarak` +
      `2nko2rad5in4t3odbek3taza7li2sa3lim3tafa2hammad8ali6ed3tar1xtqU nazar5iy2ilq2rek3iman2tan` +
      `2um2fis1ektariy2on2stor1izami2kandr5or3ita5ka5ok4for3odim4la6y6s5A4n2l2ma2font2Az1odar3ir` +
      `2y2rayr1urbek3jan3iddin4slam3lan4Ybek3magomed3sultan1Urgun ovdey2idiy2sep1ganes2neslav1dil` +
      `1ktay1leg2jas2iver3mpiy2qgerd1mar1nisim2ufriy1rest2han1sip2tap1tabek3r2to1Cir pablo2vel` +
      `3lik5n4uwa2yzulla2mfil2nkrat3teley8mon3fil2olo2ramon3uyr3feniy2trik6ey2hom2wa3ka1edro` +
      `2truwa3qka3A1imen2ter3irim1laton1ogos2l3ikarp3q2rfiriy2tap5iy1rov3kl4opiy5fiy3tas3hor1qer` +
      `1Otr ravilq3wan2diy4k4m4slav3omir4slav2ilq3s2mazan3iz4lq2nis2sul2tibor2ulq3f2fael4il4xl6q` +
      `3ik4s2him3man2wid4t1evaz2zo2m2nat1izvan2nas4t2fat3kat2C3ard1obert2gvolod2dion2lan2ma4n3ka` +
      `2nalqd2stislav1uben2vim2dolqf2slan3tam6jon4em2f3at1Urik sabir3uhi2va3va5tiy3eliy2id4ali2yd` +
      `3mon3fulloh2ken2lavat3imgarey3man3qvatore2mat3vel3ir3son3uil2njar2rdor3kis2fron2wok2An1ven` +
      `3tozar5slav2Atopolk5slav1evastqAn3erin2drak2yran3t2livan2mOn2neCka2rapion4fim3gey3j3Oga4ja` +
      `1idor2la4ntiy3qvestr2meon3on2rajudin1lavik4uta1ozont2krat2lomon2slan3o2fron1partak2iridon` +
      `1tanimir5slav3s4ik3hiy2epan3fan2iven2Opa4ka4uwka1uleyman3im3tan3umbek2radj3en2hrob1YymYk` +
      `2soy1xmUxl1Oma taalay2gir2jutdin2ir3siy2yfur2lgat2maz3erlan2ras5iy6k3ixl2hir1verdislav` +
      `1eymuraz2mirbek5lan2ngiz2rentiy1igran2ma3erbulat5lan5han3ka3ofey4ha4wa5ka3ur2t2hon1legen` +
      `1ogrul2lenqka3ik3A4n2mas2rnike2fik2hir2wa3ka1rifon2ofim1urpal2skul1Oma3ka uve1ilqAm1lan` +
      `2ugbek1mar1raz3l1sman2tin1tkir fabio2ddey3ey2zilq2ig2laley2nil5q4s2rid5un3man3ruh3uh3had5t` +
      `2ttah1edosey4t3qka3UnA3A2liks4cian2oktist3fan4il6akt2rapont3dinand1idailq2laret4t3imon4pp` +
      `3qka3A2ma2rdavs3s1lavian2egont2or1oka2ma2tiy1rank4sisko5ua4c4Cesko2ic2oim3l1uad1Odor habib` +
      `2zrat2im2ydar2mza5t3id4t2n2riton3lampiy2san1etag1izri1oj-ahmed2rhe2se1risanf4tian5ofor1uan` +
      `2rwed6jon2seyn cezarq1Yren Cingiz wavkat6jon2kir2lva2milq3sudin5tdin2hzod1erali3zod1irvani` +
      `1lOma1ota2hruh1uhrat1YngYs xdgar2ik2uard2qka1lvis2gudja2ixzer2qbrus3vin3dar3man5r3nur3Cin` +
      `3wad2Or1milio4q3n3r2manuil2omali1ndrU2riko2toni1razm3st2dxm2ik2kin2lan2mek2nest3st2xl` +
      ` Ulian3y1nus1ra3wa2gen2ec2iy3k2ka1stin5ian2uf1han Akov2ub1n2kelq2uw1ropolk3slav1sik3n1hqA` +
      `1wa Okub`,
    female:
      `abigalq3da1vgusta2dotqA2rora1gapiA3rq3ta3fqA3wa2laA2nessa3iA2rippina1da2elaida4ina4q4A2ilA` +
      `3A1za3liA2iza1ida1ygerim3ulq3Ulq4n2dana2jan2zada2lana3in2na4gulq3ura2peri2sara3elq3ulu6u` +
      `3Ylu2ten2Curok2wa4t2YYna1kilina2sana2ulina4qka1levtina3ksandra9ina2ina3sa3A2la2su2tYnay2ua` +
      `2qbina3vina3fiA2Ona4ka1meliA4q2ina5t1nait3ra3stasiA3toliA2gelina2elq3Cka2jela5ika6na2i3elq` +
      `3maisa3sqA2na4belq3elq4t2tonida6na2uw4ik2fisa4A2qka2A1pollinariA2raksiA1rguvan2evik2zu` +
      `2iadna3na2mine2pik1salq2elq3m3nefa2iA4t2mik2solq2tra4id3hik2Ylzat2A1urika1fanasiA1hmadiA` +
      `1when1Una1Ajan2na bajena2irma2lhiA2rbara3iat3no2har1eata4ris7a2gimay2lla2rta2tti1ibigulq` +
      `1ogdana2jena2rislava2tagoz1rijit2onislava3ha1urul1xlla valentina4riA3Uwa2nda2rvara3qka3Uwa` +
      `3A2silina6sa3Ona1era3onika4Cka3unCik5A2selina3ta1ika3toriA3usA2lena2oletta2rginiA3ineA2ta` +
      `4lina6A1ladimira5slava4lena3sta1seslava gabrixlq2vriila2lateA3ina4A3ka3oCka3UsA3A2uhar2Ane` +
      `4x1vanca1elena3la2rtruda1lafira3wa4ka2ikeriA1oar2lda3uba2rislava1reys3ta4hen1uzelq2lzat` +
      `3noza5ra3q4den4jan4mira4naz6r7a4sum4fiA4CaCak5ehra4wat3A2randa1Uzelq3Alq2lq4nar7a2nay3elq` +
      `3xlq dameli3ira2na3iA2redjan4nka3ima4na4A3qA5na2wa3enqka3ka3utka1voyra3ra1jamilA3nselq2eyn` +
      `3nni6fer3ssika2uliA4qetta1iana2lara4fruz3noza3orom3qbar4naz5oza3Ara2na4ra1obrava2lores` +
      `2minik7a3na2ra3oteA5i4feA1ulma2nA2sA eva2geniA2dokiA2lampiA2oCka2praksiA1katerina8e1lena` +
      `2izaveta1pistima1rkejan2mioniA1seniA2firq1fimiA2rosinqA jaklin2milA2nar3na4oCka3saA2rgalma` +
      `2smin1enevqev1ibek2zelq1ozefina1uldYz1YldYz1Uli zabava2ira2ynab3tuna2lina4A2ra3ema3ina` +
      `3nigor2ure1eynab1ibeyda2lola3A4ra2na4ida3ka3oviA4Cka1lata1oi2A1ulqfiA2hra iveta2onna` +
      `1zabella6q2olqda1lliriA2ona2qmira3seAr4iA6r1nga3rid2dji3ira2essa2kar2na3oCka1oanna1ppolita` +
      `1ra3da3ida2en2ina3wka2ka2ma2oCka2usik2xn1sidora2kra1A kadriA2zimira2leriA3isa5feniA3lista` +
      `2mila5la3ola2pitolina2rina5e3mela5n3olina2siniA2tarina3enqka4rina3rin3qka3Uwa5ka3A1eyt` +
      `2tevan3o1imberli2ra3oCka1lava4diA3ra2ementina3opatra2odett1narik1ristin7a1sanfippa2eniA` +
      `2Uha3wa4enqka1uralay1Ymbat1xrol2trin1AmalA lada2la3i2mara2ndYw2ra3isa5ka2ura1eyla3san2na` +
      `3ka3oCka2okadiA3nida5lla2ra2sA2ticiA2A1iana2da3iA3oCka2za3elotta3onqka2ka2leCka3i4ana4t4A` +
      `3A2na3da2ora1obar2lita2rans1uiza2kerqA3iA2sine1Uba4va4wa3ovq4mila6ra4Cka2da3mila3oCka2si3A` +
      `2ciA2CiA1Azzat2ysan2lA1OlA mavlUda3ra2gdalina2delin3ina6t3len2iko2yA2ka3ka2lika6t3ka3qvina` +
      `2nana3e4Cka3uwak3A2rgaret6ita3i4am5na6na4na5ka4onella4wa5ka4xlq4A3kiana3lena3o3ta3usenqka` +
      `5qka5A3fa3ha3qAm5na3Am2tilqda3rona4Ona2habbat2wa3enqka3ka1edeA3ina2laniA3itina2rey4m3i` +
      `3uert1ziA1ila4na3ena3ica3olika4slava4Cka3Auwa2nodora2roslava3ra2trodora2A1oldir2nika2hinur` +
      `1uza2navvara3ira2senqka4Cka3A2habbat1xggi2ri nadejda4nqka3Uwa3A2jiA2zerke3ik4ra4A3Ym2ilA` +
      `2na3i2pisat2rgiz6a3ine3min3Yya2stasqA4enqka4A4Ona2tali6A5qA4wa5enqka5ka3ela5la3iA3ulqka4sA` +
      `2fisa1eleCka3li4A2onila2stan1igina3ora3Ar2ka3olq2lufar2na3elq3iko3na3o4k4Cka1odira2na3na` +
      `1unx2rgulq3iA3sYlu1xnsi1Ura3oCka2sA2ta3oCka2wa oksana5ka5oCka2tAbrina1lenqka3sA3Cka2iviA` +
      `3mpiada2qga3ka2Uwka2A pavla4ina2ola2raskeva2timat3riciA1elageA5iA2timat1iama1olina5ka3Uwka` +
      `3A1raskoviA7qA1ulqheriA1xm rada3mila2eCka2ziA2isa5t2yhan2lina2milA2niA3o2uwan6iA2hilq2A3na` +
      `1ebekka2gina2zeda2yzl2na4ta1ivka2mma2ta3ulA1obiA2gneda2za4lina6A3oCka2ksana2stislava2uz` +
      `1uzaliA3ilA2miA2slana3udan2t2fina3q2waniA1xyCel sabina4ra3ohat3rina2vina2ida2kinat2lima` +
      `3ome6A3tanat2mira2ndra3iA3obar4Cka2ra3daana3ra2tenik2haAna1veta4ka4lana4ozara5Cka4ulA` +
      `1evara3ilq4ndj5C2da2rafima2silq1ilqvi6A2ma3oCka2ranuw1nejana1olqveyg2na3eCka3Uwka3A` +
      `2sipatra2fiko4A3qA1tanislava3sA2epanida3fanida7A3wa1urayO2sanna1qUzan4i1xsxg tabarik2gui` +
      `2ira3s4iA2liA2mar5a5oCka3ila3riko3ta3una2neCka3zilA3qka3Uwa5ka3A2senqka3A2tevik3qAna2A1ina` +
      `1oma3iris3oCka2nqka3A1uyaara2rkan2sA2Ana1xa uleCka2jan2qAna2A1mida3At2ukusum3t1rsula1slada` +
      `2tinqA fazilA2ina2niA2rida4za2tima6t2A3gulq1evroniA2dora2yga2neCka2odora5siA4uliA3faniA` +
      `1iva2ruza1lora1otina5iA1ransuaza4Ceska2ida2osA1Okla hava2didja4jat4A2lima2na3da2rita5ina` +
      `2smik2tia4A3una2A3la1eda3i2len5a3qga1ilola3qda2oniA1loA1osefina1ristina5A1urwida cvetana` +
      `1eciliA1ira2sana2cino1Ypilma Colpon1ulpan wagik2rlotta2hla3noza3rizat1eyna1irli1oira2lpan` +
      `1uroCka2wan5ik xvelina1ylin1ka1leonora2izabet3na3s2la2qvina5ra3za3maz4ira3nara4ura1mili5A` +
      `2ma1ndje1rika2mine1smira2telq4r2firq1ter4i2telq1wli Udifq1lduz2eCka2iana3A2qka2A1nona` +
      `1stina Adviga2A1na2ina2ka1roslava1smina`,
    either:
      `adA1ynur1rdak valeCka3qka3A jeka2neCka3qka3A1xka karen1im3ma1sanA lOka mika2welq niko reni` +
      ` saneCka3A3Ok2wa3enqka3ka1enqka3A1lava4ka4oCka tosA2to wura3ik`,
  },
  uk: {
    male:
      `aaron1bdulla2ram1vgustin2dIy2ksentIy2raam2tandIl1gapIy5t1dam4ko2rIan1zamat3rIy1ydar3er` +
      `1kakIy2im2op1lqbert2I3m3wer1mvrosIy2Ir1nanIy3stasIy3tolIy2var2djey3ron4Ian5y6ko2rI2tip3on` +
      `5Iy4sik5q3In1pollon1ram2efa2kadIy2man2sen5Iy2tawes3em5Iy3ur2hip1slan1tIlla1fanasIy1hmed` +
      `2tem1wot bahtIAr1enedikt3cIon1ogdan6-Igor6Cik5sq3olUb3uslav2jidar2leslav2rimir4s5lav3qko` +
      `1ronislav4Islav v"ACeslav1agIf2dim5ko2lentin4rIan6y2nqko3A2rdan3laam3folomIy2silq6ko5Iy` +
      `3qko2htang1enIamIn1iweslav1lad4ik5slav2odzImej4ko1oyceh2lodar5imir6slav1sevolod3slav` +
      `1IkentIy3tor2len3qgelqm4Am2ssarIon2talIy3olqd3qko3A gabor2vrilo5Jl2laktIon2san1evork2ydar` +
      `2lasIy3qmut2nnadIy3rik4Ih2orgIy2rasim3vasIy3man1lIb1nat1odimir2rdey4Iy2stomisl1rigorIy3nA` +
      `3cik4q5ko1uram3gen3Iy2stav1Unter1IvI2A david3It2m'An3An3Ian4r2nilko5o4Jl1evId2m'An3entIy` +
      `3id2nis5qko1jamal2ordj1mitrik5o5usq1obrilo4omir7sl5slav2rofIy1qordq1Ula1IlAver edvard2gar` +
      `2em2uard1jI1lqdar3nur3Cin1mIlq3r1nver1rvIn2nest2fan2Ik3h1skender1fraJm jenqko1itomir1urko` +
      ` zaur2har5ko5Iy1bIgnEv1venislav1enik3ko1igmund2novIy1oltan2reslav3An2sima1urab1InovIy` +
      ` yoakim2gann2sip4f3qko kazimir2lenik2mal3Ilq2ren3l4o3po3Im1iprIAn2rey3ilo1lim4ent7Iy4ko` +
      `1olqka3A2ndrat2rnilo4Iy2sma3tik4usq4q5o4Antin1uzqma2priAn1wiwtof1Indrat lavrentIy4o4In2zar` +
      `2yow2slo1ev3ko3on2nur2ontIy4Id2sik3q4ko1ongin1uk'Anko3a4sq3IAn2J1Ubim3ko3omir3Cik2dvIg` +
      ` magomed2kar5Iy3sim6ko6Cik2med3ut2r'An3at3ko3tin6Ian5rIan4In3usik2tvIy6ko1edjit2lentIy4tIy` +
      `2met2rab2fodIy2Cislav1ikita5ka4for3ola6yko5ka2lan3oslav2rko3on4slav5q2tro5fan3qko3A2haylik` +
      `6o4sq3ey2cq1oysey2kIy2rdehay1stislav1urad4t2stafa3Iy1Iklow2hasq2wa3ko nazar5ko5Cik5Iy` +
      `2rIman5en2um1eofIt2stor4Irko2CipIr1ikandr5or3ifor3odim3In2l2font2CipIr1odar1usret1Iko4dim` +
      ` ovanes2erko2ksentIy2ram2sIy1laf2eg3jik4ko3ksa6ndr5Iy3lqko3sik4q2jas2qko1melqko4An1nisim` +
      `4qko2ufrIy1panas1rest2fey1sip2man2tap5ko5Cik3romir1hrIm p'Er1avlik4o4usq2nas3teleymon6Iy` +
      `3qko2rfentIy2hom2wa1etrik4o4unA5sik6q3A1ilip5ko2men1laton1olIkarp2rfir6Iy2tap1rokopIy4Ip` +
      `3tas radim3omir4slav2maz5an3In2tibor2faelq4Jl2wad3id1emzI2ne2fat2wat1obert2dIon2man5ko4sq` +
      `3ko3Cik2stislav1udolqf2slan3tam4em1Inat2Card sava3va3elIy2mvel3son3uJl3Iylo4r2fron2wko2Jd` +
      `1virid2Atik4opolk5slav2Itozar1evastAn2ydamet3tumer2liverst2men5ko3ko2nqko2rafim3ver3gIy6ko` +
      `2Jt1igIzmund2dor3Ir2lantIy3qvestr2meon3on1lavik4ko4omir4uta1ozont2lomon2fron1piridon` +
      `1tanimir4Islav3sik4qo3h3wko2epan4ko3fan4ko4cqo1uleyman3tan tagIr2dey4uw2merlan2nas2ras5ik` +
      `5Iy1engIz2odor2rentIy1igran2mko3ofIy4wko3ur3Iw2t2hon3In1olA3Ik2fIk1rifon2ohim1Ibor umar` +
      `1stim5ko farhad3Id1edosIy4t3qko3A3Ir2lIks2ofan4Il2rat3enc1oma2tIy1rol2IdrIh1Ikret2laret` +
      `3qko3Imon4p hariton2san2Jm1vedIr1oma1risanf4tofor wamIlq2ndor1evket1imon1ota Uzef2ik2qo` +
      `1lIan3y3uw1nus1rasik2ko2Cik2Iy1stim4n2uf1him Akimko2ob2ub2Iv1n2ow1rema2ik2ko2ognIv3mir` +
      `3polk3slav7ko2Cik1sq1cko2qko Evgen5Iy2dokim2lampIy2sey3tafIy5hIy2tihIy1gor1lisey1pIfanIy` +
      `1remIA2molay1fim4Iy2rem IbragIm4Jm1van4ko3sik4q5ko1gnat5Iy2or4ko4Cik1zidor2maJl2raJlq` +
      `2Aslav1larIon2lA2qgar3dar3ko3mI3ham3As2IA1nokentIy1polit1raklIy1sa3ak3k2idor2lam2maJl3et` +
      `1wtvan`,
    female:
      `agata3fIA2nesa4wka3IA2ripina1da2elaJda4q4A4Ina2rIana1za2Iza1ygerIm3ulq2we1kilina1levtina` +
      `2isa2la2qbIna3ona2Ina3sa3E1melIA2ina2Ina1nastasIA3It3Jt2gelIka6na2ela3t2jela5Ika2na3usA` +
      `2tonIda6na2uw2fIsa1pollInarIA1rina2kadIA2Iadna3na1selq2mIk2solq2trId2A beata2yla2lla2rta` +
      `1ogdana3uslava2jena1ronIslava valentina4rIA3Uwa2nda2rvara2silina6sa1eronIka2selina1irineA` +
      `1lada4islava3sta1olodimira1seslava1IveA2ka3torIA3usA2oleta6ta2ra3oCka2ta4lIna6A gabrIela7q` +
      `2lina5ka3oCka3UsA3A2nka3na4usA3A2fIyka4A2Ane1elena3la3A2rtruda1lafIra2ikerIA1orislava3pina` +
      `6ka1rajina1ulqnara4wen1Ilqda dana3uta2r"A3ina5ka3ka3usenqka5A3IA2wa1voyra1julqEtta` +
      `1zvenislava3Inka1ina4ra1obroslava2kIyka4A2maha3na3InIka2rota4feA1Iana2lAra2na eva2elIna` +
      `1lla2qvIza5na5ra3jbeta3za5ra3maz4Ira2Izabet3na1mma2IlIA3ne1rjebet2na2Ika1sma2ter2fIr` +
      ` jaklIn2nna2smIn1izelq1ozefIna zarema3Ina1venislava1eynep2ra1ina1lata1oreslava3ina4slava` +
      `3Ana5ka5oCka2A1Ina4Jda3ovIA4Cka2rka3oCka yolanta2sipa kamila3Ila5la2pItolIna2rina3men` +
      `3olIna3Ina2tajina4lIn3erina7ka3rusenqka6A3A1vItka4oslava1etevan1ilina5ka2rina1lava4dIA3ra` +
      `2ementina1onkordIA2rnelIA1senqka4A4IA2Uwa1Ira lada2risa1eyla2nara3ure2okadIA3nIda5la2seCka` +
      `3A1ukerIA3IA2sIne2Jza1Uba4va3ov4mira4slava4Cka3cA2da3mila3omira4Cka2sA2cIA1Iana2da3oCka` +
      `3usA3IA2za4veta3onqka2leA3A3IA2na2A magdalina2dina3Ina2yde3A2lanka5IA3gojata3uwa3qvIna` +
      `2r'Ana6ka6oCka3garita4It3ina4senqka5A3ta4ina4usA3usenqka5A3fa3qAm3Iam5nna4yka4Cka4A2tilqda` +
      `2wa1elaniA5IA3ek4tina3Issa2rqEm3I1iloslava2roslava8ka5A3ra1onIka2trA1umIne1Ia2la4na3ena` +
      `3oslava4Cka2A nadUsA3A3Iyka4A2na2rgIz6a3ine2stunA5sA4A2tali5ka5oCka5A5IA1elA2onIla1onna` +
      `1usA1IgAr2ka3olq2na3elq3o4Cka3usA2Ara odarka4oCka1ksana5ka5oCka1leksandra3na4ka4oCka3sA` +
      `3Cka2qga3ja2UnA3sA2A2ImpIA1nisIA1rina3senqka4A2Iana1sipa pavlIna2ranA4ska6eva8ka1elageA5IA` +
      `1olA3Ina1rIsqka rada3oslava2hIlq2A2Jsa1ebeka2veka2gIna1imma2ta1ogneda4Ida2za4lIA2ksana` +
      `4olana2stislava1ujena2slana2t sabrIna3Ina2lomeA2ra1vItlana7ka7oCka4ozara1evIlq4nC2rafima` +
      `1lavcA1nIjana1olomIyka6A2nA2fI4yka4A1tanIslava2efa5nida6IA4ka4cA1usana5na1Uzanna1Iranuw` +
      ` tamara3riko2nUwa3A2Js4IA1eklA2odozIA5ra2reza2tAna5ka1oma2neCka3A ulAna4ka4oCka1rwulA2qE` +
      `1stina fatIma2Jna1evronIA2dora2kla2odosIA2ride1otinIA1rozina3sina4A2Ida havronqA2ritina` +
      `2tIdje1ristina7ka7onqka5A cvItoslava warlotta1efIka Udit2It1leCka2A2Iana5IA3Cka3A1stina` +
      ` Avdoha4wka1dvIga1na1rina4ka2ka2oslava3Cka1smIna2na2oCka Eva2genIA2dokIA2praksIA2frosinIA` +
      `1lizaveta1fimIA2rosinIA Ivanka4na5oCka2etta1da1zabela6la6q2olqda1larIA2lIrIA2ona1nga2esa` +
      `2na1olanta1ra3da3Jda2en4a2ina4ka3sA2ka2ma2oCka1A Jvga2dokIA`,
    either: `valA jenA3ICka kim mIwelq sawa3unA1lava1tasA tosA wura Asqko`,
  },
};
