# Bubbles rising from a paint pot; the game sets the two start colours (the pot's and a pale one).
material mat/particles
texture interface.pak/bubble
burst 9
duration 0.1
shape cone
spread 35
lifetime 0.6 1.1
speed 1.5 3.5
size 0.35 0.9
end_size 0.6
gravity 0 1 0
