// What windows put on an image to grey it out.
{ blend: 'Alpha', lit: false, greyScale: true }
