#pragma once

#include "data/data_manager.h"
#include "frame/bus/mediator.h"

namespace Quillon::Kinetra {

/// Answers the "DataManager..." notifications. The replies carry a TeamList, a UserList, a ParentDataModelPtr, a
/// TeacherDataModelPtr or a text.
class DataManagerMediator final : public Mediator {
public:
    /// The optional body of a read request. It gets the loaded value before the reply is sent.
    using OnDataReceivedCallback = std::function<void(const Body&)>;

    explicit DataManagerMediator(DataManager& pManager);

private:
    void AnswerReads();
    void AnswerProfileRequests();
    void AnswerChildRequests();
    void AnswerGroupRequests();

    void AnswerRead(std::string_view pName, std::string_view pReply, std::function<Body()> pLoad);

    template <class Entry>
    void AddHistory(int pUserIndex, const Entry& pEntry, const std::function<void(ChildDataModel&)>& pToOutbox);
    void ChangeUser(int pUserIndex, const std::function<void(UserData&)>& pChange);
    void ChangeChild(int pUserIndex, const std::function<void(ChildDataModel&)>& pChange);
    void ChangeEveryChild(const std::function<void(ChildDataModel&)>& pChange);
    void ChangeGroup(const std::string& pCode, const std::function<void(TeacherGroupDataModel&)>& pChange);
    void ChangeEveryGroup(const std::function<void(TeacherGroupDataModel&)>& pChange);

    DataManager& _manager;
};

} // namespace Quillon::Kinetra
