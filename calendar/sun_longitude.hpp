#pragma once
// Where the Sun appears from the Earth's centre, along the ecliptic.

namespace kesora::calendar {

struct SolarLongitude {
    double degrees = 0.0;        // 0 ≤ λ < 360
    double degreesPerDay = 0.0;  // dλ/dt, for a root finder's slope
};

// The Sun's apparent geocentric ecliptic longitude, referred to the true
// equinox and the ecliptic of date, at a TT date (modified Julian date). The
// rate is the geometric one plus precession; it leaves out the rates of
// nutation and aberration (a few parts in 10^5).
SolarLongitude ApparentSolarLongitude(double ttMjd);

}  // namespace kesora::calendar
