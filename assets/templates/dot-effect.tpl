# The burst of sparks when a dot is joined; the game picks the sheet row of the dot's colour.
material mat/particles
texture interface.pak/particles
burst 22
duration 0.1
shape sphere
lifetime 0.45 0.8
speed 3 8
size 0.7 1.5
rotation 0 360
end_size 0.25
gravity 0 -5 0
sheet 4 4
row 0
