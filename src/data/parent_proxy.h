#pragma once

#include "data/records.h"
#include "frame/bus/proxy.h"

namespace Quillon::Kinetra {

/// The parent's account as it was last saved. Every save replaces the record, so ask for it anew.
class ParentProxy final : public Proxy {
public:
    explicit ParentProxy(ParentDataModelPtr pData) : _parentData(std::move(pData)) {}

    ParentDataModelPtr ParentData() const { return _parentData; }
    void SetParentData(ParentDataModelPtr pData) { _parentData = std::move(pData); }

    /// Whether the child in that slot is linked to any teacher's group.
    bool IsLinked(int pUserIndex) const;

    /// Makes the record the current one if it could be saved, and says whether it could.
    [[nodiscard]] bool Save(ParentDataModelPtr pModel);

private:
    ParentDataModelPtr _parentData;
};

} // namespace Quillon::Kinetra
