// Casts the luck pillars (大運) of seeded random births with kesora-cast and
// with the independent library pinned in this folder, and accounts for every
// difference by a named reckoning convention. Exit status 0 when every
// difference is explained, 1 when one is not, 2 on a usage or run error.
//
//   node compare_luck.mjs --cast build/bin/kesora-cast [--count 300] [--seed 1313] [--examples 3]
//
// kesora-cast reckons in Japan Standard Time; the library reckons on the
// China clock (UTC+8), so a birth at 10:00 JST is handed to it as 09:00.
// Both sides use the exact 節 instant for the year and month pillars
// (kesora-cast --entry-day instant). Births in the 1948–1951 summers are typed
// as the clock read, an hour ahead, and kesora-cast takes them back
// (--summer-time yes); the others are typed in standard time.

import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const require = createRequire(import.meta.url);
const { Solar, LunarUtil } = require('lunar-javascript');
const libraryVersion = require('lunar-javascript/package.json').version;

// ---------------------------------------------------------------- arguments

function parseArguments(argv) {
    const options = { cast: null, count: 300, seed: 1313, examples: 3 };
    for (let i = 0; i < argv.length; i += 2) {
        const [key, value] = [argv[i], argv[i + 1]];
        if (value === undefined) usage(`missing value after ${key}`);
        if (key === '--cast') options.cast = resolve(value);
        else if (key === '--count') options.count = Number(value);
        else if (key === '--seed') options.seed = Number(value);
        else if (key === '--examples') options.examples = Number(value);
        else usage(`unknown option ${key}`);
    }
    if (!options.cast) usage('--cast is required');
    for (const key of ['count', 'seed', 'examples'])
        if (!Number.isInteger(options[key]) || options[key] < 0) usage(`--${key} takes a whole number`);
    return options;
}

function usage(message) {
    console.error(`compare_luck: ${message}`);
    console.error('usage: node compare_luck.mjs --cast KESORA_CAST [--count N] [--seed S] [--examples K]');
    process.exit(2);
}

const options = parseArguments(process.argv.slice(2));

// ---------------------------------------------------------------- time

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;
const JST = 9 * HOUR;
const CST = 8 * HOUR;

// Three days of span are a year of age, six hours a month, twelve minutes a day.
const SPAN_YEAR = 3 * DAY;
const SPAN_MONTH = SPAN_YEAR / 12;
const SPAN_DAY = SPAN_MONTH / 30;

const pad = (n, width = 2) => String(n).padStart(width, '0');

// A wall-clock reading {y, m, d, h, mi, s} of an instant (UTC ms) on a clock `offset` ahead of UTC.
function clockOf(instant, offset) {
    const t = new Date(instant + offset);
    return { y: t.getUTCFullYear(), m: t.getUTCMonth() + 1, d: t.getUTCDate(), h: t.getUTCHours(), mi: t.getUTCMinutes(), s: t.getUTCSeconds() };
}
const instantOf = (c, offset) => Date.UTC(c.y, c.m - 1, c.d, c.h, c.mi, c.s ?? 0) - offset;
const clockText = (c) => `${c.y}-${pad(c.m)}-${pad(c.d)} ${pad(c.h)}:${pad(c.mi)}`;
const jstText = (instant) => { const c = clockOf(instant, JST); return `${clockText(c)}:${pad(c.s)}`; };

// ---------------------------------------------------------------- start age

// The start age of a span under one of kesora-cast's rules.
function startAgeOf(rule, spanMs) {
    const span = Math.max(0, spanMs);
    switch (rule) {
    case 'exact': return { years: Math.floor(span / SPAN_YEAR), months: Math.floor((span % SPAN_YEAR) / SPAN_MONTH), days: Math.floor((span % SPAN_MONTH) / SPAN_DAY) };
    case 'drop': return { years: Math.floor(span / SPAN_YEAR), months: 0, days: 0 };
    case 'round': return { years: Math.floor((span + SPAN_YEAR / 2) / SPAN_YEAR), months: 0, days: 0 };
    case 'up': return { years: Math.ceil(span / SPAN_YEAR), months: 0, days: 0 };
    }
    throw new Error(`rule ${rule}`);
}
const RULES = ['exact', 'drop', 'round', 'up'];
const ageText = (a) => `${a.years}y${a.months}m${a.days}d`;
const sameAge = (a, b) => a.years === b.years && a.months === b.months && a.days === b.days;

// The library's sect 2 counts whole minutes between the clock readings: the
// seconds of the 節 fall away (the birth has none).
function minutesCountedByLibrary(birth, term, forward) {
    const birthMinute = Math.floor(birth / MINUTE);
    const termMinute = Math.floor(term / MINUTE);
    return forward ? termMinute - birthMinute : birthMinute - termMinute;
}

// The library's sect 1: whole calendar days between the China-clock dates and
// the difference of the two-hour 時辰 (23:00 counted with 21:00–22:59), a day
// four months and a 時辰 ten days.
function sectOneAge(from, to) {
    const zhi = (h) => (h === 23 ? 11 : h === 0 ? 0 : Math.floor((h + 1) / 2));
    const start = clockOf(from, CST), end = clockOf(to, CST);
    let dayDiff = Math.round((Date.UTC(end.y, end.m - 1, end.d) - Date.UTC(start.y, start.m - 1, start.d)) / DAY);
    let hourDiff = zhi(end.h) - zhi(start.h);
    if (hourDiff < 0) { hourDiff += 12; dayDiff--; }
    const monthDiff = Math.floor(hourDiff * 10 / 30);
    let months = dayDiff * 4 + monthDiff;
    const days = hourDiff * 10 - monthDiff * 30;
    const years = Math.floor(months / 12);
    months -= years * 12;
    return { years, months, days };
}

// ---------------------------------------------------------------- kesora-cast

const workFolder = mkdtempSync(join(tmpdir(), 'kesora-compare-'));  // no rizazede.dat here: defaults
process.on('exit', () => rmSync(workFolder, { recursive: true, force: true }));

// A cast kesora-cast refuses gives null when `refusalIsAnAnswer`.
function cast(args, refusalIsAnAnswer = false) {
    try {
        return JSON.parse(execFileSync(options.cast, [...args, '--json'], { cwd: workFolder, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }));
    } catch (error) {
        if (refusalIsAnAnswer && error.status) return { refused: String(error.stderr).trim() };
        console.error(`compare_luck: kesora-cast ${args.join(' ')} failed: ${error.stderr || error.message}`);
        process.exit(2);
    }
}

function castLuck(birth, rule) {
    const c = birth.clock;
    return cast(['--era', '西暦', '--year', String(c.y), '--month', String(c.m), '--day', String(c.d),
        '--hour', `${c.h}:${pad(c.mi)}`, '--sex', birth.male ? '男' : '女', '--luck', '--luck-rule', rule,
        '--entry-day', 'instant', '--summer-time', birth.summerTime ? 'yes' : 'no', '--no'], true);
}

// Our 節 (小寒, 立春, 啓蟄, … every other term from 小寒) of a year, as UTC ms.
const termsCache = new Map();
function ourJie(year) {
    if (!termsCache.has(year)) {
        const terms = cast(['--terms', String(year)]);
        termsCache.set(year, terms.filter((_, i) => i % 2 === 0).map((t) => ({ name: t.name, at: Date.parse(t.at) })));
    }
    return termsCache.get(year);
}
function ourJieAround(instant) {
    const y = clockOf(instant, JST).y;
    const all = [...ourJie(y - 1), ...ourJie(y), ...ourJie(y + 1)];
    return { prev: all.filter((t) => t.at <= instant).at(-1), next: all.find((t) => t.at > instant) };
}

// ---------------------------------------------------------------- the library

const TEN_GOD_NAMES = { 比肩: '比肩', 劫财: '劫財', 食神: '食神', 伤官: '傷官', 偏财: '偏財', 正财: '正財', 七杀: '偏官', 正官: '正官', 偏印: '偏印', 正印: '印綬' };

function libraryLuck(birth) {
    const c = clockOf(birth.at, CST);
    const lunar = Solar.fromYmdHms(c.y, c.m, c.d, c.h, c.mi, 0).getLunar();
    const chart = lunar.getEightChar();
    chart.setSect(1);  // its day turns at 23:00 on its clock, midnight JST
    const dayAtMidnightJst = chart.getDay();
    chart.setSect(2);
    const dayAtMidnightCst = chart.getDay();
    chart.setSect(1);
    const gender = birth.male ? 1 : 0;
    const byMinutes = chart.getYun(gender, 2);
    const byDays = chart.getYun(gender, 1);
    const solarInstant = (s) => instantOf({ y: s.getYear(), m: s.getMonth(), d: s.getDay(), h: s.getHour(), mi: s.getMinute(), s: s.getSecond() }, CST);
    const periods = byMinutes.getDaYun(11).slice(1).map((p) => ({
        pillar: p.getGanZhi(), fromYear: p.getStartYear(), fromAge: p.getStartAge(),
        tenGodStem: TEN_GOD_NAMES[LunarUtil.SHI_SHEN[chart.getDayGan() + p.getGanZhi()[0]]],
    }));
    return {
        forward: byMinutes.isForward(),
        year: chart.getYear(), month: chart.getMonth(), day: dayAtMidnightJst, dayAtMidnightCst,
        prevJie: solarInstant(lunar.getPrevJie().getSolar()),
        nextJie: solarInstant(lunar.getNextJie().getSolar()),
        minutes: byMinutes.getStartYear() * 4320 + byMinutes.getStartMonth() * 360 + byMinutes.getStartDay() * 12 + byMinutes.getStartHour() / 2,
        sectTwo: { years: byMinutes.getStartYear(), months: byMinutes.getStartMonth(), days: byMinutes.getStartDay() },
        sectTwoHours: byMinutes.getStartHour(),
        sectOne: { years: byDays.getStartYear(), months: byDays.getStartMonth(), days: byDays.getStartDay() },
        startSolar: byMinutes.getStartSolar(),
        periods,
    };
}

// ---------------------------------------------------------------- births

// mulberry32: a small seeded generator, so a seed gives the same births everywhere.
function generator(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const FIRST_YEAR = 1900, LAST_YEAR = 2090;

// Four in ten anywhere, two near a 節, two near midnight, one around the
// year end and 立春, one in the summers of 1948–1951 when clocks ran an hour
// ahead (typed as the clock read, half of them just after midnight on the
// first of a month, which the clock puts on the last day of the month before).
function births(count, seed) {
    const random = generator(seed);
    const whole = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
    const list = [];
    const add = (instant, kind, summerTime = false) => {
        const at = Math.floor(instant / MINUTE) * MINUTE;
        list.push({ at, jst: clockOf(at, JST), clock: clockOf(at, summerTime ? JST + HOUR : JST), summerTime, male: random() < 0.5, kind });
    };
    const midnight = (y, m, d) => instantOf({ y, m, d, h: 0, mi: 0 }, JST);
    const randomDay = (year) => midnight(year, 1, 1) + whole(0, 364) * DAY;
    for (let i = 0; i < count; ++i) {
        const year = whole(FIRST_YEAR, LAST_YEAR);
        switch (i % 10) {
        default:
            add(randomDay(year) + whole(0, 1439) * MINUTE, 'anywhere');
            break;
        case 4: case 5: {  // within two hours of a 節, a quarter of them within three minutes
            const jie = ourJie(year)[whole(0, 11)].at;
            const reach = random() < 0.25 ? 3 : 120;
            add(jie + whole(-reach, reach) * MINUTE, 'near a 節');
            break;
        }
        case 6: case 7:
            add(randomDay(year) + whole(-60, 59) * MINUTE, 'near midnight');
            break;
        case 8:  // 20 December to 8 February
            add(midnight(year, 12, 20) + whole(0, 50 * 24 * 60) * MINUTE, 'year end to 立春');
            break;
        case 9: {  // June to August clocks were ahead in each of the four summers
            const summer = whole(1948, 1951);
            const firstOfMonth = random() < 0.5;
            const clockMidnight = firstOfMonth ? midnight(summer, whole(6, 9), 1) : midnight(summer, 6, 1) + whole(0, 91) * DAY;
            const clockMinute = firstOfMonth ? whole(0, 59) : whole(0, 1439);
            add(clockMidnight + (clockMinute - 60) * MINUTE, 'summer time', true);
            break;
        }
        }
    }
    return list;
}

// ---------------------------------------------------------------- comparison

const checks = new Map();       // check name → {agree, differ}
const conventions = new Map();  // convention name → [example lines]
const unexplained = [];

function tally(check, agree) {
    if (!checks.has(check)) checks.set(check, { agree: 0, differ: 0, why: new Map() });
    checks.get(check)[agree ? 'agree' : 'differ']++;
}

function record(birth, check, ours, theirs, convention, detail = '') {
    const typed = birth.summerTime ? ` (clock ${clockText(birth.clock)})` : '';
    const line = `${clockText(birth.jst)} JST${typed} ${birth.male ? '男' : '女'} ${check}: ours ${ours}, library ${theirs}${detail ? ` (${detail})` : ''}`;
    const byCheck = checks.get(check);
    if (byCheck) {
        const key = convention ?? 'unexplained';
        byCheck.why.set(key, (byCheck.why.get(key) ?? 0) + 1);
    }
    if (!convention) { unexplained.push(line); return; }
    if (!conventions.has(convention)) conventions.set(convention, []);
    conventions.get(convention).push(line);
}

const secondsApart = (a, b) => `${Math.round((b - a) / 1000)} s apart`;

function compare(birth) {
    const ours = castLuck(birth, 'exact');
    const lib = libraryLuck(birth);
    const luck = ours.luck;
    tally('luck pillars cast', Boolean(luck));
    if (!luck) {
        record(birth, 'luck pillars cast', 'none', 'ten pillars', null, ours.refused);
        return;
    }
    if (birth.summerTime !== ours.notes.some((n) => n.includes('夏時刻'))) {
        record(birth, 'summer-time correction', ours.notes.join(' ') || 'none', birth.summerTime ? 'expected' : 'none', null);
        return;
    }
    const forward = luck.direction === 'forward';
    const jie = ourJieAround(birth.at);
    const name = (p) => p.stem + p.branch;

    // The two algorithms put a 節 a few seconds apart; a birth between the two
    // instants is in different months (or years) on the two sides, and every
    // later figure follows from that.
    const pairs = [];
    for (const a of [jie.prev.at, jie.next.at])
        for (const b of [lib.prevJie, lib.nextJie])
            if (Math.abs(a - b) < DAY) pairs.push([a, b]);
    const between = pairs.find(([a, b]) => (a <= birth.at) !== (b <= birth.at)) ?? null;
    const betweenConvention = between
        ? 'the birth falls between the two instants of one 節 (its term algorithm vs ours): the month pillar and all that follows differ'
        : null;
    const betweenDetail = between ? `節 ours ${jstText(between[0])}, library ${jstText(between[1])} JST, ${secondsApart(between[0], between[1])}` : '';

    const simple = (check, a, b, convention, detail) => {
        tally(check, a === b);
        if (a !== b) record(birth, check, a, b, convention, detail);
    };

    // Pillars of the chart that the luck rests on.
    simple('direction', luck.direction, lib.forward ? 'forward' : 'backward', betweenConvention, betweenDetail);
    simple('year pillar', name(ours.pillars.year), lib.year, betweenConvention, betweenDetail);
    simple('month pillar', name(ours.pillars.month), lib.month, betweenConvention, betweenDetail);
    simple('day pillar (library sect 1)', name(ours.pillars.day), lib.day, null);
    simple('day pillar (library sect 2)', name(ours.pillars.day), lib.dayAtMidnightCst,
        birth.jst.h === 0 ? 'the library\'s sect 2 turns the day at midnight on its clock, 01:00 JST' : null);

    // Start age. Our figure is first re-derived from our own published 節
    // instant (to the second), so a wrong 節 or span in the engine cannot hide.
    const ourTerm = forward ? jie.next.at : jie.prev.at;
    const libTerm = lib.forward ? lib.nextJie : lib.prevJie;
    const ourSpan = forward ? ourTerm - birth.at : birth.at - ourTerm;
    const libSpan = lib.forward ? libTerm - birth.at : birth.at - libTerm;
    const termDetail = `節 ours ${jstText(ourTerm)}, library ${jstText(libTerm)} JST, ${secondsApart(ourTerm, libTerm)}`;
    const agesOf = {};
    for (const rule of RULES) {
        const mine = rule === 'exact' ? luck.startAge : castLuck(birth, rule).luck?.startAge;
        if (!mine) { record(birth, `start age, ${rule}`, 'none', 'cast', null); continue; }
        agesOf[rule] = mine;
        const theirs = startAgeOf(rule, lib.minutes * MINUTE);  // the library's own parts, under our rule
        const check = `start age, ${rule} (library sect 2)`;
        const agree = sameAge(mine, theirs);
        tally(check, agree);
        if (agree) continue;
        let convention = betweenConvention, detail = betweenDetail;
        // --terms gives the 節 to the nearest second: allow half a second either way.
        const selfConsistent = [-500, 0, 500].some((e) => sameAge(startAgeOf(rule, ourSpan + e), mine));
        if (!convention && selfConsistent) {
            detail = termDetail;
            if (sameAge(startAgeOf(rule, minutesCountedByLibrary(birth.at, ourTerm, forward) * MINUTE), theirs))
                convention = 'start-age counting: the library counts whole minutes, dropping the 節\'s seconds';
            else if (sameAge(startAgeOf(rule, libSpan), theirs))
                convention = 'solar-term instant differs between its term algorithm and ours';
            else if (sameAge(startAgeOf(rule, minutesCountedByLibrary(birth.at, libTerm, lib.forward) * MINUTE), theirs))
                convention = 'solar-term instant differs between its term algorithm and ours, counted in whole minutes';
        } else if (!convention) {
            detail = `${termDetail}; our own 節 gives ${ageText(startAgeOf(rule, ourSpan))}`;
        }
        record(birth, check, ageText(mine), ageText(theirs), convention, detail);
    }
    {
        const check = 'start age, exact (library sect 1)';
        const agree = sameAge(agesOf.exact, lib.sectOne);
        tally(check, agree);
        if (!agree) {
            const [from, to] = forward ? [birth.at, ourTerm] : [ourTerm, birth.at];
            const [libFrom, libTo] = lib.forward ? [birth.at, libTerm] : [libTerm, birth.at];
            let convention = betweenConvention;
            if (!convention && sameAge(sectOneAge(from, to), lib.sectOne))
                convention = 'start-age counting: sect 1 counts whole days and two-hour 時辰 on the China clock (a day 4 months, a 時辰 10 days)';
            else if (!convention && sameAge(sectOneAge(libFrom, libTo), lib.sectOne))
                convention = 'start-age counting: sect 1 counts whole days and 時辰, and its 節 falls in another 時辰 or day';
            record(birth, check, ageText(agesOf.exact), ageText(lib.sectOne), convention, convention === betweenConvention ? betweenDetail : termDetail);
        }
    }

    // The ten periods: pillars, the year each starts, the age it starts at.
    const ourPillars = luck.pillars.map(name).join(' ');
    const libPillars = lib.periods.map((p) => p.pillar).join(' ');
    simple('ten pillars', ourPillars, libPillars, betweenConvention, betweenDetail);
    const ourGods = luck.pillars.map((p) => p.tenGodStem).join(' ');
    const libGods = lib.periods.map((p) => p.tenGodStem).join(' ');
    simple('ten-god stars of the pillars\' stems', ourGods, libGods, betweenConvention, betweenDetail);

    // Where the first period starts. We add the start age to the birth date,
    // carrying days past a month's end into the next month; the library adds
    // it and the remainder hours to its clock reading of the birth, keeping
    // the day within a shorter month. Later periods follow ten years on.
    const ourYears = luck.pillars.map((p) => p.fromYear).join(' ');
    const libYears = lib.periods.map((p) => p.fromYear).join(' ');
    const libStart = lib.startSolar.toYmd();
    const startDifference = () => {
        if (betweenConvention) return [betweenConvention, betweenDetail];
        const b = birth.jst, a = agesOf.exact;
        const carried = new Date(Date.UTC(b.y + a.years, b.m - 1 + a.months, b.d + a.days)).toISOString().slice(0, 10);
        if (carried !== luck.pillars[0].start) return [null, `our own arithmetic gives ${carried}`];
        if (!sameAge(a, lib.sectTwo)) return ['follows from the start-age difference above', `start ages ${ageText(a)} / ${ageText(lib.sectTwo)}`];
        const c = clockOf(birth.at, CST);
        const onChinaClock = Solar.fromYmdHms(c.y, c.m, c.d, c.h, c.mi, 0)
            .nextYear(a.years).nextMonth(a.months).next(a.days).nextHour(lib.sectTwoHours).toYmd();
        if (onChinaClock !== libStart) return [null, `the library's arithmetic on our start age gives ${onChinaClock}`];
        const kept = Solar.fromYmd(b.y, b.m, b.d).nextYear(a.years).nextMonth(a.months).next(a.days).toYmd();
        const detail = `starts ${luck.pillars[0].start} / ${lib.startSolar.toYmdHms()} China clock`;
        if (kept === libStart)
            return ['period start: a month shorter than the birth day keeps the library\'s day at its end, ours carries into the next month', detail];
        if (kept === luck.pillars[0].start)
            return ['period start: the library adds the start age and its remainder hours to the birth on the China clock, we add it to the birth date', detail];
        return ['period start: both the month-end day and the China clock with the remainder hours', detail];
    };
    simple('period start years (sect 2)', ourYears, libYears, ...startDifference());
    simple('first period start date (sect 2)', luck.pillars[0].start, libStart, ...startDifference());
    {
        // The library gives 虚岁 (start year − birth year + 1): compared less one.
        const check = 'period start ages (library 虚岁 − 1)';
        const ourAges = luck.pillars.map((p) => p.fromAge).join(' ');
        const libAges = lib.periods.map((p) => p.fromAge - 1).join(' ');
        tally(check, ourAges === libAges);
        if (ourAges !== libAges) {
            let convention = betweenConvention, detail = betweenDetail;
            if (!convention && ourYears !== libYears) {
                convention = 'follows from the period start year difference above';
                detail = '';
            } else if (!convention) {
                const xusui = (birthYear) => luck.pillars.every((p, i) => lib.periods[i].fromAge === p.fromYear - birthYear + 1);
                detail = `born ${birth.jst.y}-${pad(birth.jst.m)}-${pad(birth.jst.d)}, first period from ${luck.pillars[0].start}`;
                if (xusui(birth.jst.y))
                    convention = 'age counting: the library\'s 虚岁 counts calendar years (start year − birth year + 1), ours completed years (満)';
                else if (xusui(clockOf(birth.at, CST).y))
                    convention = 'age counting: 虚岁 from the birth year on the China clock (the first hour of 1 January JST is 31 December there)';
            }
            record(birth, check, ourAges.split(' ')[0] + '…', libAges.split(' ')[0] + '…', convention, detail);
        }
    }
}

// ---------------------------------------------------------------- summary

const list = births(options.count, options.seed);
for (const birth of list) compare(birth);

const men = list.filter((b) => b.male).length;
const kinds = [...new Set(list.map((b) => b.kind))].map((k) => `${list.filter((b) => b.kind === k).length} ${k}`).join(', ');
console.log(`Luck pillars: kesora-cast against lunar-javascript ${libraryVersion}`);
console.log(`${list.length} births (seed ${options.seed}; ${FIRST_YEAR}–${LAST_YEAR}; ${men} men, ${list.length - men} women; ${kinds})`);
console.log('');
const width = Math.max(...[...checks.keys()].map((k) => k.length));
console.log(`${'check'.padEnd(width)}  agree  differ`);
const conventionNumber = new Map([...conventions.keys()].map((c, i) => [c, `[${i + 1}]`]));
for (const [check, n] of checks) {
    const why = [...n.why].map(([c, k]) => `${k} ${conventionNumber.get(c) ?? c}`).join(', ');
    console.log(`${check.padEnd(width)}  ${String(n.agree).padStart(5)}  ${String(n.differ).padStart(6)}${why ? `  ${why}` : ''}`);
}
console.log('');
for (const [convention, lines] of conventions) {
    console.log(`${conventionNumber.get(convention)} ${lines.length} × ${convention}`);
    for (const line of lines.slice(0, options.examples)) console.log(`    ${line}`);
}
console.log('');
console.log(`unexplained differences: ${unexplained.length}`);
for (const line of unexplained) console.log(`    ${line}`);
process.exitCode = unexplained.length ? 1 : 0;
