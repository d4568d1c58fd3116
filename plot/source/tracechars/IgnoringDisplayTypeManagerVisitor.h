#pragma once
// A display-type manager visitor for questions that only a few kinds answer: it passes over
// every kind its derived class does not override, keeping the visitor's first answer.
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/PlotApi.h"

#define PLOT_IGNORE_DISPLAY_TYPE_MANAGER(Kind, Manager) \
  void Visit##Kind(Manager&) override {}

class PLOT_API IgnoringDisplayTypeManagerVisitor : public IDisplayTypeManagerVisitor {
 public:
  PLOT_DISPLAY_TYPE_MANAGER_KINDS(PLOT_IGNORE_DISPLAY_TYPE_MANAGER)
};

#undef PLOT_IGNORE_DISPLAY_TYPE_MANAGER
