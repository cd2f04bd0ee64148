#pragma once

// Particles of the scope views; positions are in pixels or plate units as each view says.
struct Spark
{
    float angle = 0.0f, radius = 0.0f, speed = 0.0f, tint = 0.0f, life = 0.0f;
};

struct PlateDot
{
    float x = 0.0f, y = 0.0f;
};

struct Ember
{
    float x = 0.0f, y = 0.0f, prevX = 0.0f, prevY = 0.0f, vx = 0.0f, vy = 0.0f, life = 0.0f, heat = 0.0f;
};
