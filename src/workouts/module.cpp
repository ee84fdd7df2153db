/*
 * Ties the views and popups of the workouts to the template names they are registered under. Each
 * name repeats the class name letter for letter, and the whole list runs in one call that keeps no
 * state of its own.
 */
#include "workouts/module.h"

#include "workouts/assessment/assessment_popups.h"
#include "workouts/assessment/view_fitness_assessment.h"
#include "workouts/charts/view_fitness_charts.h"
#include "workouts/check_in/popup_self_reporting.h"
#include "workouts/check_in/view_self_reporting.h"
#include "workouts/menu/view_workouts_menu.h"
#include "workouts/plans/view_child_activity_plan.h"
#include "workouts/plans/view_parent_activity_plan.h"
#include "workouts/player/view_workout.h"
#include "workouts/popup_notice.h"

namespace Quillon::Kinetra {

// A new view or popup needs its header included above and a line in this list. The compiler checks
// the class but not the string, so a misspelt name or a forgotten line still builds.
void RegisterWorkouts() {
    Templates::Register<ViewWorkoutsMenu>("ViewWorkoutsMenu");
    Templates::Register<ViewWorkout>("ViewWorkout");
    Templates::Register<ViewParentActivityPlan>("ViewParentActivityPlan");
    Templates::Register<ViewChildActivityPlan>("ViewChildActivityPlan");
    Templates::Register<ViewFitnessAssessment>("ViewFitnessAssessment");
    Templates::Register<ViewFitnessCharts>("ViewFitnessCharts");
    Templates::Register<ViewSelfReporting>("ViewSelfReporting");
    Templates::Register<PopupActivityPlanCreated>("PopupActivityPlanCreated");
    Templates::Register<PopupFitnessAssessmentStart>("PopupFitnessAssessmentStart");
    Templates::Register<PopupFitnessAssessmentHealthMonitoring>("PopupFitnessAssessmentHealthMonitoring");
    Templates::Register<PopupFitnessAssessmentComplete>("PopupFitnessAssessmentComplete");
    Templates::Register<PopupFitnessAssessmentHealthWarning>("PopupFitnessAssessmentHealthWarning");
    Templates::Register<PopupChildAssessmentNotification>("PopupChildAssessmentNotification");
    Templates::Register<PopupSelfReporting>("PopupSelfReporting");
}

} // namespace Quillon::Kinetra
