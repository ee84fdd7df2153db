/*
 * Shows the newest results of one exercise as bars and puts the same into words for a screen
 * reader. SetupGraph picks the measure by exercise, cuts the data down to what fits, and derives
 * one axis step from the largest value left. The labels and the bars both use that step, which
 * keeps them on the same scale.
 */
#include "workouts/charts/fitness_graph.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"

#include <QLocale>

namespace Quillon::Kinetra {
namespace {

constexpr double HEADROOM = 1.2;

struct Measure {
    std::string_view title;
    /// The title as it is read: in words, without the capitals that would have some of it spelt out.
    std::string_view spokenTitle;
    std::string_view unit;
    // Names the field to read, so that one SetupGraph serves every exercise.
    int FitnessAssessmentDataModel::*value;
};

/// In the order of FitnessAssessmentType.
constexpr std::array MEASURES{
    Measure{"PUSH-UPS (QUANTITY)", "Push-ups (quantity)", "push ups", &FitnessAssessmentDataModel::numberOfPushups},
    Measure{"PLANK (SECONDS)", "Plank (seconds)", "seconds in plank", &FitnessAssessmentDataModel::secondsInPlank},
    Measure{"VERTICAL JUMP (INCHES)", "Vertical jump (inches)", "inch vertical jump",
            &FitnessAssessmentDataModel::verticalJumpHeightInInches},
};

/// "12 on 30 December", with the year only when it is not this one.
std::string SpokenBar(QDate pDate, int pValue) {
    const QStringView format =
        pDate.year() == Time::Today().year() ? QStringView(u"d MMMM") : QStringView(u"d MMMM yyyy");
    return fmt::format("{} on {}", pValue, QLocale().toString(pDate, format).toStdString());
}

} // namespace

void FitnessGraphEntryElement::SetupEntry(QDate pDate, int pValue, int pMaxValue, std::string_view pActivityText) {
    // The C locale gives English month names whatever the device's language, as in "DEC 30"; the
    // spoken date below follows the default locale.
    _dateText->SetText(Text::Upper(QLocale::c().toString(pDate, u"MMM d").toStdString()));
    _valueText->SetText(std::to_string(pValue));
    // The bar's part of the full height: 50 on an axis up to 60 gives about 0.83. pMaxValue must
    // not be 0, which AxisStep ensures by returning at least 1.
    _share = static_cast<float>(pValue) / static_cast<float>(pMaxValue);
    _entryLabel->SetSpokenName(fmt::format("{0} {1}, {2}", pValue, pActivityText,
                                           QLocale().toString(pDate, QLocale::LongFormat).toStdString()));
}

int FitnessGraph::AxisStep(int pLargestValue) {
    // For 50: 50 * 1.2 / 6 = 10, so the axis ends at 60.
    const auto step = static_cast<int>(std::lrint(pLargestValue * HEADROOM / NUMBER_OF_VALUE_DIVISIONS));
    // Rounding can eat up the headroom when values are small. For 6, 1.2 becomes 1 and the bar
    // would touch the top, so the step is raised to 2 and the axis ends at 12. For 0 it turns a
    // step of 0 into 1.
    return pLargestValue / NUMBER_OF_VALUE_DIVISIONS >= step ? step + 1 : step;
}

void FitnessGraph::SetupGraph(std::vector<FitnessAssessmentDataModel> pData, Defines::FitnessAssessmentType pType) {
    const Measure& measure = MEASURES.at(static_cast<size_t>(pType));
    _titleText->SetText(measure.title);
    _noValueText->SetActive(pData.empty());
    _plot->SetActive(!pData.empty());

    // Newest first for the cut, then reversed, so the bars run from old to new: of A to E, the
    // last three remain as C, D, E. pData is a copy, so the caller's order is not changed.
    std::ranges::stable_sort(pData, [](const auto& pLeft, const auto& pRight) {
        return pLeft.assessmentCompletedTime > pRight.assessmentCompletedTime;
    });
    pData.resize(std::min(pData.size(), MAX_ENTRIES));
    std::ranges::reverse(pData);

    // Taken after the cut, so that an old record no longer shown does not stretch the axis.
    int largest = 0;
    for (const FitnessAssessmentDataModel& assessment : pData)
        largest = std::max(largest, assessment.*measure.value);
    const int step = AxisStep(largest);
    // The labels start one step above zero: with a step of 10 they read 10, 20 and so on.
    for (int i = 0; i < std::ssize(_graphValues); ++i)
        _graphValues[i]->SetText(std::to_string(step * (i + 1)));

    _entryCount = static_cast<int>(pData.size());
    // The graph is read as its title and its bars in words; the axis and the texts on the bars are not read.
    std::vector<std::string> bars;
    for (size_t i = 0; i < _graphEntries.size(); ++i) {
        // Bars without an assessment are hidden, as they may still show an earlier child.
        _graphEntries[i]->SetActive(i < pData.size());
        if (i >= pData.size())
            continue;
        _graphEntries[i]->SetupEntry(pData[i].assessmentCompletedTime.toLocalTime().date(), pData[i].*measure.value,
                                     step * NUMBER_OF_VALUE_DIVISIONS, measure.unit);
        const QDate day = pData[i].assessmentCompletedTime.toLocalTime().date();
        bars.push_back(SpokenBar(day, pData[i].*measure.value));
    }
    // Reads like "Plank (seconds): 60 on 3 May, 75 on 8 November".
    _graph->SetSpokenName(bars.empty() ? fmt::format("{}: {}", measure.spokenTitle, _noValueText->GetText())
                                       : fmt::format("{}: {}", measure.spokenTitle, fmt::join(bars, ", ")));
}

} // namespace Quillon::Kinetra
