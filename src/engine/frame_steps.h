#pragma once

/// The steps of a frame, each defined beside the thing it advances. Only the engine calls them.
namespace Quillon::FrameSteps {

void AdvanceClock(float pSeconds);
void DeliverInput();
void StartComponents();
void DeliverResponses();
void UpdateComponents(float pSeconds);
void ResumeRoutines(bool pAtEndOfFrame);
void UpdateTweens(float pSeconds);
void UpdateTriggers();
void LateUpdateComponents(float pSeconds);
void FollowMounts();
void KeepSelection();
void UpdateSpeech(float pSeconds);
void DestroyObjects();

/// Ends the whole scene, when the engine stops.
void DestroyScene();

} // namespace Quillon::FrameSteps
