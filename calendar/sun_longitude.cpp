#include "calendar/sun_longitude.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace kesora::calendar {

// Steps, all with ERFA (the IAU SOFA models):
// 1. Earth's heliocentric and barycentric position and velocity (eraEpv00,
//    fitted to the JPL DE405 ephemeris; TT is taken for TDB, which differs by
//    under 2 ms).
// 2. The Sun's barycentric position when the light left it (light time) seen
//    from the Earth's barycentric position, then annual aberration from the
//    Earth's barycentric velocity (eraAb), giving the apparent direction.
// 3. Into the mean ecliptic and equinox of date (IAU 2006 precession with the
//    frame bias, eraEcm06), then nutation in longitude Δψ added to reach the
//    true equinox. Δψ comes from IAU 2000B (eraNut00b), within 1 mas of the
//    full IAU 2000A series: 0.02 s of the Sun's motion, at a tenth of the cost.
namespace {

// General precession in longitude, arcseconds per Julian century (IAU 2006,
// Capitaine et al. 2003, A&A 412, 567: p_A = 5028.796195″ T + …).
constexpr double kPrecessionArcsecondsPerCentury = 5028.796195;
constexpr double kArcsecondsPerDegree = 3600.0;
constexpr double kPrecessionDegreesPerDay = kPrecessionArcsecondsPerCentury / kArcsecondsPerDegree / ERFA_DJC;

}  // namespace

SolarLongitude ApparentSolarLongitude(double ttMjd) {
    double earthHelio[2][3], earthBary[2][3];
    eraEpv00(ERFA_DJM0, ttMjd, earthHelio, earthBary);

    // Light time from the Sun to the Earth, days.
    const double distanceAu = std::sqrt(earthHelio[0][0] * earthHelio[0][0] + earthHelio[0][1] * earthHelio[0][1] +
                                        earthHelio[0][2] * earthHelio[0][2]);
    const double lightTimeDays = distanceAu / ERFA_DC;

    double direction[3];
    for (int i = 0; i < 3; ++i) {
        const double sunBary = earthBary[0][i] - earthHelio[0][i];
        const double sunBaryVelocity = earthBary[1][i] - earthHelio[1][i];
        direction[i] = sunBary - sunBaryVelocity * lightTimeDays - earthBary[0][i];
    }
    double unitDirection[3];
    double length = 0.0;
    eraPn(direction, &length, unitDirection);

    // Earth's barycentric velocity in units of the speed of light.
    double velocity[3];
    for (int i = 0; i < 3; ++i) velocity[i] = earthBary[1][i] / ERFA_DC;
    const double speedSquared = velocity[0] * velocity[0] + velocity[1] * velocity[1] + velocity[2] * velocity[2];
    double apparent[3];
    eraAb(unitDirection, velocity, length, std::sqrt(1.0 - speedSquared), apparent);

    double toEcliptic[3][3];
    eraEcm06(ERFA_DJM0, ttMjd, toEcliptic);
    double ecliptic[3];
    eraRxp(toEcliptic, apparent, ecliptic);

    double nutationLongitude = 0.0, nutationObliquity = 0.0;
    eraNut00b(ERFA_DJM0, ttMjd, &nutationLongitude, &nutationObliquity);

    const double longitude = eraAnp(std::atan2(ecliptic[1], ecliptic[0]) + nutationLongitude);

    // The Sun's geocentric motion is the Earth's heliocentric one reversed;
    // the sign cancels in the angular rate x·vy − y·vx over x² + y².
    double position[3], motion[3];
    eraRxp(toEcliptic, earthHelio[0], position);
    eraRxp(toEcliptic, earthHelio[1], motion);
    const double radiansPerDay =
        (position[0] * motion[1] - position[1] * motion[0]) / (position[0] * position[0] + position[1] * position[1]);
    return {longitude * ERFA_DR2D, radiansPerDay * ERFA_DR2D + kPrecessionDegreesPerDay};
}

}  // namespace kesora::calendar
