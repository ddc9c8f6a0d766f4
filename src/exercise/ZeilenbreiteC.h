#pragma once

// How many cells an exercise line may take: the braille display's width, and
// the cells of it left to the line itself (a screen reader may put the
// pane's name before it). The window passes what the learner has set.
struct TZeilenbreite {
    int Display = 40;
    int Line = 34;
};
