#pragma once
// The scrolling view window of an X axis; saved by name ("FullWnd", "ContMvngWnd",
// "StepMvngWnd").
enum EViewWindowMode : int {
  VWM_FULL_WND = 0,       // the whole range
  VWM_CONT_MVNG_WND = 1,  // a window of the view window width, moving continuously
  VWM_STEP_MVNG_WND = 2   // a window of that width, moving in steps
};
