const gruss = "Grüß Gott";
console.log(gruss.toUpperCase());
