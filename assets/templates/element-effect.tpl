# The splash where a region is painted; the game tints it with the paint colour.
material mat/particles
texture interface.pak/splash
burst 12
duration 0.1
shape sphere
lifetime 0.35 0.6
speed 2 6
size 0.6 1.3
rotation 0 360
end_size 0.3
