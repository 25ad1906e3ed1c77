#include "lorentz/lorentz_calc.h"

#include "runtime/convert.h"

#include <cmath>

namespace lorentz {
namespace {

constexpr double kLight = 300000.0;   // km/s

Outcome refuse(const QString& why) { return {QString(), why}; }

} // namespace

Outcome compute(Row row, const QString& velocityText, const QString& timeText)
{
    // The checks read the velocity leniently: on a comma system they see the
    // whole kilometres per second only, the formula below sees the full value.
    const double v = rt::val(velocityText);
    if (v > kLight)
        return refuse(QStringLiteral("La vitesse du vaisseau ne peut pas dépasser la vitesse de la lumière !"));
    if (v == kLight)
        return refuse(QStringLiteral("La vitesse du vaisseau ne peut pas valoir la vitesse de la lumière !"));
    if (v == 0)
        return refuse(QStringLiteral("Vous n'avez pas entré de chiffres dans la case Vitesse du vaisseau !"));
    if (timeText.isEmpty())
        return refuse(row == Row::TimeOnBoard
                          ? QStringLiteral("Vous n'avez pas entré de chiffres dans la case Temps sur Terre !")
                          : QStringLiteral("Vous n'avez pas entré de chiffres dans la case Temps du Vaisseau !"));
    const double given = rt::val(timeText);

    // What passes the checks can still break the arithmetic: a text the
    // lenient reader half-read, a velocity beyond -300000, a factor of zero
    // under the division, or numbers too big to cut to four decimals.
    const std::optional<double> exact = rt::toDouble(velocityText);
    if (!exact)
        return refuse(QStringLiteral("La vitesse du vaisseau n'est pas un nombre valable !"));
    const double b = *exact / kLight;
    const double underRoot = 1 - b * b;
    if (underRoot < 0 || (row == Row::TimeOnEarth && underRoot == 0))
        return refuse(QStringLiteral("Ce calcul est impossible avec cette vitesse !"));
    const double factor = std::sqrt(underRoot);
    const double answer = row == Row::TimeOnBoard ? given * factor : given / factor;
    if (!std::isfinite(answer) || !std::isfinite(answer * 10000))
        return refuse(QStringLiteral("Ce calcul dépasse les capacités de Lumivex !"));
    return {rt::str(rt::truncate(answer, 4)), QString()};
}

} // namespace lorentz
