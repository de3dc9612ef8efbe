// The chart sweep of bench_chart_sweep through the peer library: the same
// dates (1912-01-01 to 2100-12-31, every Nth) at the same two-hour slots and
// with the hour unknown. Per chart it does what the library offers closest to
// our chart command: solar date to lunar date to the eight characters, the
// four pillars, the hidden stems, the ten-god stars of stems and hidden stems,
// the twelve stages and the day's void pair.
//
//   node peer_sweep.mjs [--rounds N] [--every N]
//
// The library is looked up in scripts/peer (scripts/peer/install.sh).

import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', 'scripts', 'peer', 'package.json'));
const { Solar } = require('lunar-javascript');

let rounds = 5, every = 1;
for (let i = 2; i < process.argv.length; ++i) {
    const arg = process.argv[i];
    if (arg === '--rounds') rounds = Math.max(1, parseInt(process.argv[++i], 10));
    else if (arg === '--every') every = Math.max(1, parseInt(process.argv[++i], 10));
    else {
        console.error('usage: node peer_sweep.mjs [--rounds N] [--every N]');
        process.exit(2);
    }
}

const daysIn = (y, m) =>
    m === 2 ? ((y % 4 === 0 && y % 100 !== 0) || y % 400 === 0 ? 29 : 28) : [31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][m - 1];

const dates = [];
let position = 0;
for (let y = 1912; y <= 2100; ++y)
    for (let m = 1; m <= 12; ++m)
        for (let d = 1; d <= daysIn(y, m); ++d)
            if (position++ % every === 0) dates.push([y, m, d]);

// A clock time inside each of the program's thirteen slots (24時～1時 …
// 23時～24時), then the unknown hour.
const slotTimes = [[0, 30], [2, 0], [4, 0], [6, 0], [8, 0], [10, 0], [12, 0], [14, 0], [16, 0], [18, 0], [20, 0], [22, 0], [23, 30]];

function castAll() {
    let charts = 0, checksum = 0;
    for (const [y, m, d] of dates) {
        for (const [h, min] of slotTimes) {
            const c = Solar.fromYmdHms(y, m, d, h, min, 0).getLunar().getEightChar();
            checksum += c.getYear().length + c.getMonth().length + c.getDay().length + c.getTime().length;
            checksum += c.getYearHideGan().length + c.getMonthHideGan().length + c.getDayHideGan().length + c.getTimeHideGan().length;
            checksum += c.getYearShiShenGan().length + c.getMonthShiShenGan().length + c.getTimeShiShenGan().length;
            checksum += c.getYearShiShenZhi().length + c.getMonthShiShenZhi().length + c.getDayShiShenZhi().length + c.getTimeShiShenZhi().length;
            checksum += c.getYearDiShi().length + c.getMonthDiShi().length + c.getDayDiShi().length + c.getTimeDiShi().length;
            checksum += c.getDayXunKong().length;
            ++charts;
        }
        // The hour unknown: three pillars.
        const c = Solar.fromYmd(y, m, d).getLunar().getEightChar();
        checksum += c.getYear().length + c.getMonth().length + c.getDay().length;
        checksum += c.getYearHideGan().length + c.getMonthHideGan().length + c.getDayHideGan().length;
        checksum += c.getYearShiShenGan().length + c.getMonthShiShenGan().length;
        checksum += c.getYearShiShenZhi().length + c.getMonthShiShenZhi().length + c.getDayShiShenZhi().length;
        checksum += c.getYearDiShi().length + c.getMonthDiShi().length + c.getDayDiShi().length;
        checksum += c.getDayXunKong().length;
        ++charts;
    }
    return { charts, checksum };
}

function spread(values) {
    const v = [...values].sort((a, b) => a - b);
    const n = v.length;
    return { median: n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, low: v[0], high: v[n - 1] };
}

castAll();  // untimed: lets the compiler settle
const cpu = [], wall = [];
let last;
for (let r = 0; r < rounds; ++r) {
    const cpuStart = process.cpuUsage();
    const wallStart = process.hrtime.bigint();
    last = castAll();
    const wallUs = Number(process.hrtime.bigint() - wallStart) / 1e3;
    const used = process.cpuUsage(cpuStart);
    cpu.push((used.user + used.system) / last.charts);
    wall.push(wallUs / last.charts);
}
const c = spread(cpu), w = spread(wall);
console.log(`lunar-javascript: dates ${dates.length}, charts cast ${last.charts}, checksum ${last.checksum}`);
console.log(`  cpu per chart:  median ${c.median.toFixed(3)} us (${c.low.toFixed(3)} - ${c.high.toFixed(3)}) over ${rounds} rounds`);
console.log(`  wall per chart: median ${w.median.toFixed(3)} us (${w.low.toFixed(3)} - ${w.high.toFixed(3)})`);
