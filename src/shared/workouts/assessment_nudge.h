#pragma once

#include "data/records.h"
#include "engine/core/clock.h"

/// When the home screen opens PopupChildAssessmentNotification, with the child's record (by value) as its body.
namespace Quillon::Kinetra::AssessmentNudge {

inline constexpr int MONTHS_BETWEEN_ASSESSMENTS = 6;
inline constexpr int DAYS_BETWEEN_FIRST_NUDGES = 7;

inline bool ShouldShowForUser(const ChildDataModel& pModel, bool pHasCompletedAnAssessment) {
    const QDate last = pModel.NotificationLastShown.date();
    const QDate due = pHasCompletedAnAssessment ? last.addMonths(MONTHS_BETWEEN_ASSESSMENTS)
                                                : last.addDays(DAYS_BETWEEN_FIRST_NUDGES);
    // The stamp has no zone, so the two are compared as readings of the local clock.
    const QDateTime now = Time::Now();
    return now.date() > due || (now.date() == due && now.time() > pModel.NotificationLastShown.time());
}

} // namespace Quillon::Kinetra::AssessmentNudge
