#pragma once

// Design geometry in twips (1/1440 inch), as the windows were drawn.
struct Twips {
    int left, top, width, height;
};
