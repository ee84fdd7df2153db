#pragma once

#include "data/records.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// One bar, with its value and its date.
class FitnessGraphEntryElement final : public Component {
public:
    void SetupEntry(QDate pDate, int pValue, int pMaxValue, std::string_view pActivityText);
    std::string SpokenName() const { return _entryLabel->SpokenName(); }

private:
    Bound<Accessible> _entryLabel{this, ""};
    Bound<Label> _dateText{this, "dateText"};
    Bound<Label> _valueText{this, "barValueText"};
    Property<float> _share{this, "share"};
};

/// A bar graph of one exercise in the newest assessments. Goes on Parts/FitnessGraph.
class FitnessGraph final : public Component {
public:
    static constexpr size_t MAX_ENTRIES = 3;
    static constexpr int NUMBER_OF_VALUE_DIVISIONS = 6;

    /// The distance between two labels of an axis that leaves room above the largest value.
    static int AxisStep(int pLargestValue);

    /// Replaces what it showed.
    void SetupGraph(std::vector<FitnessAssessmentDataModel> pData, Defines::FitnessAssessmentType pType);

private:
    Bound<Label> _titleText{this, "titleText"};
    Bound<Label> _noValueText{this, "noValueText"};
    Bound<SceneObject> _plot{this, "plot"};
    BoundList<Label> _graphValues{this, "valueText"};
    BoundList<FitnessGraphEntryElement> _graphEntries{this, "entry"};
    Property<int> _entryCount{this, "entryCount"};
    /// The graph is one stop for the keyboard, so it speaks its bars itself.
    Bound<Accessible> _graph{this, ""};
};

} // namespace Quillon::Kinetra
